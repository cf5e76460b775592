<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vemlo</name>
    <message>
        <source>Draw Surfaces z=f(x,y) in Rectangular Coordinates</source>
        <translation>Flächen z=f(x,y) in kartesischen Koordinaten zeichnen</translation>
    </message>
    <message>
        <source>Draw Surfaces z=f(r,theta) in Cylindrical Coordinates</source>
        <translation>Flächen z=f(r,theta) in Zylinderkoordinaten zeichnen</translation>
    </message>
    <message>
        <source>Draw Space Curves x(t), y(t), z(t)</source>
        <translation>Raumkurven x(t), y(t), z(t) zeichnen</translation>
    </message>
    <message>
        <source>Draw 2 Parameter Surfaces x(u,v), y(u,v) z(u,v)</source>
        <translation>Flächen mit 2 Parametern x(u,v), y(u,v) z(u,v) zeichnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Implicit Surfaces</source>
        <translation>Implizite Flächen</translation>
    </message>
    <message>
        <source>Draw Implicit Surfaces F(x,y,z)=0</source>
        <translation>Implizite Flächen F(x,y,z)=0 zeichnen</translation>
    </message>
    <message>
        <source> Version No. 2.0

Graphs of functions
in 3-space, drawn
for teaching.</source>
        <translation> Version 2.0

Graphen von Funktionen
im Raum, gezeichnet
für den Unterricht.</translation>
    </message>
    <message>
        <source>Vemlo is used to draw surfaces in 3-Space</source>
        <translation>Vemlo zeichnet Flächen im dreidimensionalen Raum</translation>
    </message>
    <message>
        <source>Vemlo Main Menu</source>
        <translation>Vemlo Hauptmenü</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>Enter data for the plane first</source>
        <translation>Zuerst die Daten der Ebene eingeben</translation>
    </message>
    <message>
        <source>Enter points for the line first</source>
        <translation>Zuerst die Punkte der Strecke eingeben</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <source>There is no surface to make a solid of.</source>
        <translation>Es gibt keine Fläche, aus der ein Körper werden könnte.</translation>
    </message>
    <message>
        <source>The thickness must be a number above 0.</source>
        <translation>Die Dicke muss eine Zahl größer als 0 sein.</translation>
    </message>
    <message>
        <source>The surface meets itself or has only one side, so it does not enclose a solid.</source>
        <translation>Die Fläche schneidet sich selbst oder hat nur eine Seite, daher umschließt sie keinen Körper.</translation>
    </message>
    <message>
        <source>There is no surface to write: no cell of it has a value inside the window.</source>
        <translation>Es gibt keine Fläche zum Schreiben: keine ihrer Zellen hat einen Wert innerhalb des Fensters.</translation>
    </message>
    <message>
        <source>The size in millimetres must be a number above 0.</source>
        <translation>Die Größe in Millimetern muss eine Zahl größer als 0 sein.</translation>
    </message>
    <message>
        <source>        Vemlo  Rectangular Coordinates</source>
        <translation>        Vemlo  Kartesische Koordinaten</translation>
    </message>
    <message>
        <source>  Start x at</source>
        <translation>  x beginnt bei</translation>
    </message>
    <message>
        <source>   End x at </source>
        <translation>   x endet bei </translation>
    </message>
    <message>
        <source>  Start y at</source>
        <translation>  y beginnt bei</translation>
    </message>
    <message>
        <source>   End y at </source>
        <translation>   y endet bei </translation>
    </message>
    <message>
        <source>Enter your Function of x and y</source>
        <translation>Geben Sie Ihre Funktion von x und y ein</translation>
    </message>
    <message>
        <source>   Vemlo Cylindrical Coordinates</source>
        <translation>   Vemlo Zylinderkoordinaten</translation>
    </message>
    <message>
        <source>  Start r at</source>
        <translation>  r beginnt bei</translation>
    </message>
    <message>
        <source>   End r at</source>
        <translation>   r endet bei</translation>
    </message>
    <message>
        <source>Start theta at</source>
        <translation>theta beginnt bei</translation>
    </message>
    <message>
        <source>End theta at </source>
        <translation>theta endet bei </translation>
    </message>
    <message>
        <source>Enter your Function of r and t (t for theta)</source>
        <translation>Geben Sie Ihre Funktion von r und t ein (t für theta)</translation>
    </message>
    <message>
        <source>        Vemlo  Space Curves</source>
        <translation>        Vemlo  Raumkurven</translation>
    </message>
    <message>
        <source>  Start t at</source>
        <translation>  t beginnt bei</translation>
    </message>
    <message>
        <source>   End t at </source>
        <translation>   t endet bei </translation>
    </message>
    <message>
        <source>Enter your Functions of t</source>
        <translation>Geben Sie Ihre Funktionen von t ein</translation>
    </message>
    <message>
        <source>        Vemlo  2 Parameter Surfaces</source>
        <translation>        Vemlo  Flächen mit 2 Parametern</translation>
    </message>
    <message>
        <source>  Start u at</source>
        <translation>  u beginnt bei</translation>
    </message>
    <message>
        <source>   End u at </source>
        <translation>   u endet bei </translation>
    </message>
    <message>
        <source>  Start v at</source>
        <translation>  v beginnt bei</translation>
    </message>
    <message>
        <source>   End v at </source>
        <translation>   v endet bei </translation>
    </message>
    <message>
        <source>Enter your Functions of u and v</source>
        <translation>Geben Sie Ihre Funktionen von u und v ein</translation>
    </message>
    <message>
        <source>        Vemlo  Implicit Surfaces</source>
        <translation>        Vemlo  Implizite Flächen</translation>
    </message>
    <message>
        <source>Enter your Function F of x, y and z  (F = 0)</source>
        <translation>Geben Sie Ihre Funktion F von x, y und z ein  (F = 0)</translation>
    </message>
    <message>
        <source>-3&lt;x,y&lt;3; Z=(2x^2+3y^2)Exp(1-x^2-y^2)</source>
        <translation>-3&lt;x,y&lt;3; Z=(2x^2+3y^2)Exp(1-x^2-y^2)</translation>
    </message>
    <message>
        <source>-3&lt;x,y&lt;3; Z=(5-(xy)^2)Un(5-(xy)^2)</source>
        <translation>-3&lt;x,y&lt;3; Z=(5-(xy)^2)Un(5-(xy)^2)</translation>
    </message>
    <message>
        <source>-3&lt;x,y&lt;3; Z=2|x|y/(sqrt(x^2+y^2)</source>
        <translation>-3&lt;x,y&lt;3; Z=2|x|y/(sqrt(x^2+y^2)</translation>
    </message>
    <message>
        <source>-5&lt;x,y&lt;5; Z=5Sin(xy)/xy</source>
        <translation>-5&lt;x,y&lt;5; Z=5Sin(xy)/xy</translation>
    </message>
    <message>
        <source>-2&lt;x&lt;5, -10&lt;y&lt;10; Z=exp(-x)Sin(y)</source>
        <translation>-2&lt;x&lt;5, -10&lt;y&lt;10; Z=exp(-x)Sin(y)</translation>
    </message>
    <message>
        <source>-3&lt;x,y&lt;3; Z=(x-Trunc(x))(y-Trunc(y))</source>
        <translation>-3&lt;x,y&lt;3; Z=(x-Trunc(x))(y-Trunc(y))</translation>
    </message>
    <message>
        <source>-3&lt;x,y&lt;3; Z=Ln(|1+x^2-y^2|)</source>
        <translation>-3&lt;x,y&lt;3; Z=Ln(|1+x^2-y^2|)</translation>
    </message>
    <message>
        <source>-3&lt;x,y&lt;3; Z=9-(Trunc(x))^2-(Trunc(y))^2</source>
        <translation>-3&lt;x,y&lt;3; Z=9-(Trunc(x))^2-(Trunc(y))^2</translation>
    </message>
    <message>
        <source>-6&lt;x,y&lt;6; Z=x^2/(4+y^2)</source>
        <translation>-6&lt;x,y&lt;6; Z=x^2/(4+y^2)</translation>
    </message>
    <message>
        <source>-12&lt;x,y&lt;12; Z=Cos(Sqrt(x^2+y^2))</source>
        <translation>-12&lt;x,y&lt;12; Z=Cos(Sqrt(x^2+y^2))</translation>
    </message>
    <message>
        <source>Cone: Z=r</source>
        <translation>Kegel: Z=r</translation>
    </message>
    <message>
        <source>Paraboloid: Z=r^2</source>
        <translation>Paraboloid: Z=r^2</translation>
    </message>
    <message>
        <source>Hemisphere: Z=Sqrt(1-r^2)</source>
        <translation>Halbkugel: Z=Sqrt(1-r^2)</translation>
    </message>
    <message>
        <source>Paraboloid: Z=3-r^2</source>
        <translation>Paraboloid: Z=3-r^2</translation>
    </message>
    <message>
        <source>Potential well: Z=1-1/r</source>
        <translation>Potentialtopf: Z=1-1/r</translation>
    </message>
    <message>
        <source>Mexican Hat: 0.01&lt;r&lt;12; Z=Sin(r)/r</source>
        <translation>Sombrero: 0.01&lt;r&lt;12; Z=Sin(r)/r</translation>
    </message>
    <message>
        <source>0&lt;r&lt;5; Z=Sin(t)Cos(r)</source>
        <translation>0&lt;r&lt;5; Z=Sin(t)Cos(r)</translation>
    </message>
    <message>
        <source>0&lt;r&lt;1, 0&lt;t&lt;p/2; Z=Sin(t)Cos(t)</source>
        <translation>0&lt;r&lt;1, 0&lt;t&lt;p/2; Z=Sin(t)Cos(t)</translation>
    </message>
    <message>
        <source>Saddle: 0&lt;r&lt;3; Z=r^2Cos(2t)</source>
        <translation>Sattel: 0&lt;r&lt;3; Z=r^2Cos(2t)</translation>
    </message>
    <message>
        <source>Helix: X=3Cos(t), Y=2Sin(t), Z=t/10</source>
        <translation>Schraubenlinie: X=3Cos(t), Y=2Sin(t), Z=t/10</translation>
    </message>
    <message>
        <source>Conical: X=Cos(t)+tSin(t), Y=Sin(t)-tCos(t), Z=t/10</source>
        <translation>Kegelspirale: X=Cos(t)+tSin(t), Y=Sin(t)-tCos(t), Z=t/10</translation>
    </message>
    <message>
        <source>Sphere: -p/2&lt;u&lt;p/2,0&lt;v&lt;2p; X=3Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=3Sin(u)</source>
        <translation>Kugel: -p/2&lt;u&lt;p/2,0&lt;v&lt;2p; X=3Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=3Sin(u)</translation>
    </message>
    <message>
        <source>Cone: 0&lt;u&lt;1, 0&lt;v&lt;2p; X=uCos(v), Y=uSin(v), Z=u</source>
        <translation>Kegel: 0&lt;u&lt;1, 0&lt;v&lt;2p; X=uCos(v), Y=uSin(v), Z=u</translation>
    </message>
    <message>
        <source>Moebius: -1&lt;u&lt;1, 0&lt;v&lt;2p; X=(2-uSin(u/2)Cos(v), Y=(2-uSin(v/2)Sin(v), Z=uCos(v/2)</source>
        <translation>Möbiusband: -1&lt;u&lt;1, 0&lt;v&lt;2p; X=(2-uSin(u/2)Cos(v), Y=(2-uSin(v/2)Sin(v), Z=uCos(v/2)</translation>
    </message>
    <message>
        <source>Torus: -p&lt;u,v&lt;p; X=(2-Cos(v))Cos(u), Y=(2-Cos(v))Sin(u), Z=Sin(v)</source>
        <translation>Torus: -p&lt;u,v&lt;p; X=(2-Cos(v))Cos(u), Y=(2-Cos(v))Sin(u), Z=Sin(v)</translation>
    </message>
    <message>
        <source>Ellipsoid: -p/2&lt;u&lt;p/2, 0&lt;v&lt;2p; X=Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=2Sin(u)</source>
        <translation>Ellipsoid: -p/2&lt;u&lt;p/2, 0&lt;v&lt;2p; X=Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=2Sin(u)</translation>
    </message>
    <message>
        <source>Paraboloid: 0&lt;u&lt;2p, 0&lt;v&lt;2; X=2vCos(u), Y=3vSin(u), Z=u^2</source>
        <translation>Paraboloid: 0&lt;u&lt;2p, 0&lt;v&lt;2; X=2vCos(u), Y=3vSin(u), Z=u^2</translation>
    </message>
    <message>
        <source>Hyp-Paraboloid: -2&lt;u,v&lt;2; X=v, Y=u, Z= v^2-u^2</source>
        <translation>Hyp. Paraboloid: -2&lt;u,v&lt;2; X=v, Y=u, Z= v^2-u^2</translation>
    </message>
    <message>
        <source>Cylinder; -2&lt;u&lt;3, 0&lt;v&lt;2p; X=2Cos(v), Y=3Sin(v), Z=u</source>
        <translation>Zylinder; -2&lt;u&lt;3, 0&lt;v&lt;2p; X=2Cos(v), Y=3Sin(v), Z=u</translation>
    </message>
    <message>
        <source>Spiral Ramp-Helicoil: -3&lt;u,v&lt;3; X=vCos(u), Y=vSin(u), Z=u</source>
        <translation>Wendelfläche: -3&lt;u,v&lt;3; X=vCos(u), Y=vSin(u), Z=u</translation>
    </message>
    <message>
        <source>Spiral Column: 0&lt;u&lt;8p, 0&lt;v&lt;2p; X=0.8Cos(v)+0.1Cos(u), Y=0.8Sin(v)+0.1Sin(u), Z=0.2u</source>
        <translation>Spiralsäule: 0&lt;u&lt;8p, 0&lt;v&lt;2p; X=0.8Cos(v)+0.1Cos(u), Y=0.8Sin(v)+0.1Sin(u), Z=0.2u</translation>
    </message>
    <message>
        <source>Sphere: x^2+y^2+z^2=4</source>
        <translation>Kugel: x^2+y^2+z^2=4</translation>
    </message>
    <message>
        <source>Ellipsoid: x^2/4+y^2+z^2/2.25=1</source>
        <translation>Ellipsoid: x^2/4+y^2+z^2/2.25=1</translation>
    </message>
    <message>
        <source>Hyperboloid of one sheet: x^2+y^2-z^2=1</source>
        <translation>Einschaliges Hyperboloid: x^2+y^2-z^2=1</translation>
    </message>
    <message>
        <source>Hyperboloid of two sheets: z^2-x^2-y^2=1</source>
        <translation>Zweischaliges Hyperboloid: z^2-x^2-y^2=1</translation>
    </message>
    <message>
        <source>Double cone: x^2+y^2=z^2</source>
        <translation>Doppelkegel: x^2+y^2=z^2</translation>
    </message>
    <message>
        <source>Elliptic paraboloid: z=x^2/2+y^2</source>
        <translation>Elliptisches Paraboloid: z=x^2/2+y^2</translation>
    </message>
    <message>
        <source>Hyperbolic paraboloid: z=x^2-y^2</source>
        <translation>Hyperbolisches Paraboloid: z=x^2-y^2</translation>
    </message>
    <message>
        <source>Torus: (Sqrt(x^2+y^2)-2)^2+z^2=0.49</source>
        <translation>Torus: (Sqrt(x^2+y^2)-2)^2+z^2=0.49</translation>
    </message>
    <message>
        <source>Tanglecube: x^4-5x^2+y^4-5y^2+z^4-5z^2+a=0 (try a=11.8, 10, 15)</source>
        <translation>Tanglecube: x^4-5x^2+y^4-5y^2+z^4-5z^2+a=0 (probieren Sie a=11.8, 10, 15)</translation>
    </message>
    <message>
        <source>This kind of graph has no tangent plane.</source>
        <translation>Diese Art von Graph hat keine Tangentialebene.</translation>
    </message>
    <message>
        <source>The formula has no value at this point.</source>
        <translation>Die Formel hat an diesem Punkt keinen Wert.</translation>
    </message>
    <message>
        <source>The formula has no value right next to this point: no tangent plane there.</source>
        <translation>Die Formel hat direkt neben diesem Punkt keinen Wert: dort gibt es keine Tangentialebene.</translation>
    </message>
    <message>
        <source>The surface is too steep at this point: no tangent plane there.</source>
        <translation>Die Fläche ist an diesem Punkt zu steil: dort gibt es keine Tangentialebene.</translation>
    </message>
    <message>
        <source>The surface has no normal at this point (it is pinched there): no tangent plane.</source>
        <translation>Die Fläche hat an diesem Punkt keinen Normalenvektor (sie ist dort eingeschnürt): keine Tangentialebene.</translation>
    </message>
    <message>
        <source>a frame is not of the movie&apos;s size</source>
        <translation>ein Bild hat nicht die Größe des Films</translation>
    </message>
    <message>
        <source>cannot start the GIF: </source>
        <translation>das GIF kann nicht begonnen werden: </translation>
    </message>
    <message>
        <source>not an STL or OBJ file name</source>
        <translation>kein STL- oder OBJ-Dateiname</translation>
    </message>
    <message>
        <source>not a GIF, MP4 or WebM file name</source>
        <translation>kein GIF-, MP4- oder WebM-Dateiname</translation>
    </message>
    <message>
        <source>there are no frames</source>
        <translation>es gibt keine Bilder</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>es gibt kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>the picture could not be encoded as %1</source>
        <translation>das Bild konnte nicht als %1 kodiert werden</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>the name has no picture extension</source>
        <translation>der Name hat keine Bild-Endung</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file does not hold a whole %1 picture</source>
        <translation>die Datei enthält kein vollständiges %1-Bild</translation>
    </message>
    <message>
        <source>the JPEG picture has %1 scans, more than the %2 a picture can have</source>
        <translation>das JPEG-Bild hat %1 Scans, mehr als die %2, die ein Bild haben kann</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name is not valid in the file system&apos;s encoding</source>
        <translation>der Name ist in der Kodierung des Dateisystems ungültig</translation>
    </message>
    <message>
        <source>not all of it could be written (a full disk or a file-size limit)</source>
        <translation>nicht alles konnte geschrieben werden (volle Festplatte oder Dateigrößengrenze)</translation>
    </message>
    <message>
        <source>the name ends in neither .pdf nor .svg</source>
        <translation>der Name endet weder auf .pdf noch auf .svg</translation>
    </message>
    <message>
        <source>there is no picture to export</source>
        <translation>es gibt kein Bild zum Exportieren</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>no H.264 encoder is installed</source>
        <translation>kein H.264-Encoder ist installiert</translation>
    </message>
    <message>
        <source>no VP9 encoder is installed</source>
        <translation>kein VP9-Encoder ist installiert</translation>
    </message>
    <message>
        <source>cannot start the container</source>
        <translation>der Container kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>cannot start the encoder</source>
        <translation>der Encoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>cannot set the stream up</source>
        <translation>der Datenstrom kann nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>cannot write the header</source>
        <translation>der Kopf kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot convert the colours</source>
        <translation>die Farben können nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>cannot encode a frame</source>
        <translation>ein Bild kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>cannot encode the last frames</source>
        <translation>die letzten Bilder können nicht kodiert werden</translation>
    </message>
    <message>
        <source>cannot finish the file</source>
        <translation>die Datei kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Min x=</source>
        <translation>Min x=</translation>
    </message>
    <message>
        <source>Max x=</source>
        <translation>Max x=</translation>
    </message>
    <message>
        <source>Min y=</source>
        <translation>Min y=</translation>
    </message>
    <message>
        <source>Max y=</source>
        <translation>Max y=</translation>
    </message>
    <message>
        <source>Min z=</source>
        <translation>Min z=</translation>
    </message>
    <message>
        <source>Max z=</source>
        <translation>Max z=</translation>
    </message>
    <message>
        <source>Numbered axes</source>
        <translation>Achsen mit Zahlen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>More Curves for better resolution</source>
        <translation>Mehr Kurven für feinere Auflösung</translation>
    </message>
    <message>
        <source>X-Curves</source>
        <translation>X-Kurven</translation>
    </message>
    <message>
        <source>Y-Curves</source>
        <translation>Y-Kurven</translation>
    </message>
    <message>
        <source>Change Number of Curves</source>
        <translation>Anzahl der Kurven ändern</translation>
    </message>
    <message>
        <source>X-Curves </source>
        <translation>X-Kurven </translation>
    </message>
    <message>
        <source>Y-Curves </source>
        <translation>Y-Kurven </translation>
    </message>
    <message>
        <source>Grid Resolution</source>
        <translation>Gitterauflösung</translation>
    </message>
    <message>
        <source>More grid points for better resolution</source>
        <translation>Mehr Gitterpunkte für feinere Auflösung</translation>
    </message>
    <message>
        <source>Per axis </source>
        <translation>Je Achse </translation>
    </message>
    <message>
        <source>Stepsize for t</source>
        <translation>Schrittweite für t</translation>
    </message>
    <message>
        <source>For a smoother graph, reduce stepsize</source>
        <translation>Für einen glatteren Graphen die Schrittweite verkleinern</translation>
    </message>
    <message>
        <source>Graph Title</source>
        <translation>Titel des Graphen</translation>
    </message>
    <message>
        <source>Enter a Title</source>
        <translation>Titel eingeben</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White (Eraser)</source>
        <translation>Weiß (Radierer)</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>No grids</source>
        <translation>Kein Gitter</translation>
    </message>
    <message>
        <source>Above Color</source>
        <translation>Farbe oben</translation>
    </message>
    <message>
        <source>Under Color</source>
        <translation>Farbe unten</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Gitterfarbe</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>By Height...</source>
        <translation>Nach Höhe...</translation>
    </message>
    <message>
        <source>Drawing Colors</source>
        <translation>Zeichenfarben</translation>
    </message>
    <message>
        <source>BackGround (Erase)</source>
        <translation>Hintergrund (Radieren)</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <translation>Linienfarben</translation>
    </message>
    <message>
        <source>Axes Color</source>
        <translation>Achsenfarbe</translation>
    </message>
    <message>
        <source>TickMarks</source>
        <translation>Teilstriche</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Deawing Colors</source>
        <translation>Zeichenfarben</translation>
    </message>
    <message>
        <source>3D Contours</source>
        <translation>3D-Höhenlinien</translation>
    </message>
    <message>
        <source>Number of Levels</source>
        <translation>Anzahl der Höhen</translation>
    </message>
    <message>
        <source>  Edit  Contour features</source>
        <translation>  Höhenlinien  bearbeiten</translation>
    </message>
    <message>
        <source> Domain</source>
        <translation> Definitionsbereich</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source> Enter your Functions</source>
        <translation> Geben Sie Ihre Funktionen ein</translation>
    </message>
    <message>
        <source>Show place</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Show the place where the formula fails</source>
        <translation>Die Stelle zeigen, an der die Formel scheitert</translation>
    </message>
    <message>
        <source>Where the formula fails</source>
        <translation>Wo die Formel scheitert</translation>
    </message>
    <message>
        <source>Why the formula fails</source>
        <translation>Warum die Formel scheitert</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif *.GIF)</source>
        <translation>Animiertes GIF (*.gif *.GIF)</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.MP4 *.webm *.WEBM)</source>
        <translation>Video (*.mp4 *.MP4 *.webm *.WEBM)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Meshes (*.stl *.STL *.obj *.OBJ)</source>
        <translation>Netze (*.stl *.STL *.obj *.OBJ)</translation>
    </message>
    <message>
        <source>Sorry, can only save a movie as GIF, MP4 or WebM</source>
        <translation>Ein Film kann leider nur als GIF, MP4 oder WebM gespeichert werden</translation>
    </message>
    <message>
        <source>Writing the movie...</source>
        <translation>Der Film wird geschrieben...</translation>
    </message>
    <message>
        <source>Writing the movie</source>
        <translation>Der Film wird geschrieben</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no movie to save: make one first with Movie &gt; Create.</source>
        <translation>Es gibt keinen Film zum Speichern: erstellen Sie zuerst einen mit Film &gt; Erstellen.</translation>
    </message>
    <message>
        <source>A space curve has no surface to export as a mesh.</source>
        <translation>Eine Raumkurve hat keine Fläche, die als Netz exportiert werden könnte.</translation>
    </message>
    <message>
        <source>Sorry, can only export a mesh as STL or OBJ</source>
        <translation>Ein Netz kann leider nur als STL oder OBJ exportiert werden</translation>
    </message>
    <message>
        <source>A formula failed: the surface has no mesh.</source>
        <translation>Eine Formel ist gescheitert: die Fläche hat kein Netz.</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)</source>
        <translation>Bilder (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)</translation>
    </message>
    <message>
        <source>Vector pictures (*.pdf *.PDF *.svg *.SVG)</source>
        <translation>Vektorbilder (*.pdf *.PDF *.svg *.SVG)</translation>
    </message>
    <message>
        <source>Picture Scale</source>
        <translation>Bildmaßstab</translation>
    </message>
    <message>
        <source>Draw the graph at</source>
        <translation>Den Graphen zeichnen in</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Please open an image, before save</source>
        <translation>Bitte vor dem Speichern ein Bild öffnen</translation>
    </message>
    <message>
        <source>Sorry, can only save to Bitmaps<byte value="xd"/>JPEGs or PNGs </source>
        <translation>Speichern ist leider nur als Bitmap,<byte value="xd"/>JPEG oder PNG möglich </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Sorry, can only export to PDF or SVG</source>
        <translation>Export ist leider nur als PDF oder SVG möglich</translation>
    </message>
    <message>
        <source>The graph holds too many drawing steps to export as vectors;<byte value="xd"/>clear the screen and draw it again.</source>
        <translation>Der Graph enthält zu viele Zeichenschritte für den Vektorexport;<byte value="xd"/>leeren Sie den Bildschirm und zeichnen Sie ihn neu.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Sorry, only Bitmaps, JPEGs<byte value="xd"/>or PNGs can be opened</source>
        <translation>Geöffnet werden können leider nur Bitmaps, JPEGs<byte value="xd"/>oder PNGs</translation>
    </message>
    <message>
        <source>Cannot open the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Sorry..not a bitmap</source>
        <translation>Leider..kein Bitmap</translation>
    </message>
    <message>
        <source>Cannot paste the picture: %1</source>
        <translation>Das Bild kann nicht eingefügt werden: %1</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Der Graph konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Printer SetUp is not available in Carbon for Apple</source>
        <translation>Druckereinrichtung ist in Carbon für Apple nicht verfügbar</translation>
    </message>
    <message>
        <source>Function Values</source>
        <translation>Funktionswerte</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschn.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Unter...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source> Function Values  %1</source>
        <translation> Funktionswerte  %1</translation>
    </message>
    <message>
        <source>The listing could not be printed.</source>
        <translation>Die Liste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Vemlo graph files (*.vemlo)</source>
        <translation>Vemlo-Graphdateien (*.vemlo)</translation>
    </message>
    <message>
        <source>The graph file %1 cannot be opened:
%2</source>
        <translation>Die Graphdatei %1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>%1 holds entries that this version of Vemlo does not know: %2.
They are kept aside and written back when the graph is saved.</source>
        <translation>%1 enthält Einträge, die diese Version von Vemlo nicht kennt: %2.
Sie werden aufbewahrt und beim Speichern des Graphen zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The graph file %1 could not be written: %2
A file of that name was left as it was.</source>
        <translation>Die Graphdatei %1 konnte nicht geschrieben werden: %2
Eine Datei dieses Namens blieb unverändert.</translation>
    </message>
    <message>
        <source>The graph has unsaved changes. Save them in a graph file?</source>
        <translation>Der Graph hat ungespeicherte Änderungen. In einer Graphdatei speichern?</translation>
    </message>
    <message>
        <source>The graph has changed since %1 was saved. Save the changes?</source>
        <translation>Der Graph hat sich geändert, seit %1 gespeichert wurde. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Vemlo ended while a graph had unsaved changes%1. Restore that graph?</source>
        <translation>Vemlo wurde beendet, während ein Graph ungespeicherte Änderungen hatte%1. Diesen Graphen wiederherstellen?</translation>
    </message>
    <message>
        <source>Color by height</source>
        <translation>Nach Höhe färben</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Cividis</source>
        <translation>Cividis</translation>
    </message>
    <message>
        <source>Diverging</source>
        <translation>Zweiseitig</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Drawn heights</source>
        <translation>Gezeichnete Höhen</translation>
    </message>
    <message>
        <source>Window box z</source>
        <translation>z des Fensterquaders</translation>
    </message>
    <message>
        <source>Color bar</source>
        <translation>Farbleiste</translation>
    </message>
    <message>
        <source>Color by Height</source>
        <translation>Nach Höhe färben</translation>
    </message>
    <message>
        <source>Start line at</source>
        <translation>Strecke beginnt bei</translation>
    </message>
    <message>
        <source>End line at</source>
        <translation>Strecke endet bei</translation>
    </message>
    <message>
        <source> Draw a Line</source>
        <translation> Eine Strecke zeichnen</translation>
    </message>
    <message>
        <source>Scale to a size in millimetres</source>
        <translation>Auf eine Größe in Millimetern skalieren</translation>
    </message>
    <message>
        <source>Largest side (mm):</source>
        <translation>Längste Seite (mm):</translation>
    </message>
    <message>
        <source>Make a solid for a 3-D printer</source>
        <translation>Körper für einen 3D-Drucker erzeugen</translation>
    </message>
    <message>
        <source>Thicken the surface</source>
        <translation>Die Fläche verdicken</translation>
    </message>
    <message>
        <source>Put it on a flat base</source>
        <translation>Auf einen flachen Sockel stellen</translation>
    </message>
    <message>
        <source>Thickness (mm):</source>
        <translation>Dicke (mm):</translation>
    </message>
    <message>
        <source>Largest side in millimetres</source>
        <translation>Längste Seite in Millimetern</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Export Surface Mesh</source>
        <translation>Flächennetz exportieren</translation>
    </message>
    <message>
        <source>  Export Surface Mesh</source>
        <translation>  Flächennetz exportieren</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>Building Frames</source>
        <translation>Bilder werden erzeugt</translation>
    </message>
    <message>
        <source>Movie Created..Click on Movie/Play</source>
        <translation>Film erstellt..Klicken Sie auf Film/Abspielen</translation>
    </message>
    <message>
        <source>Stop Movie</source>
        <translation>Film anhalten</translation>
    </message>
    <message>
        <source>Cancel Draw</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Frames a second?</source>
        <translation>Bilder pro Sekunde?</translation>
    </message>
    <message>
        <source>(1 to 50)</source>
        <translation>(1 bis 50)</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Save Movie As</source>
        <translation>Film speichern unter</translation>
    </message>
    <message>
        <source>  Save Movie As</source>
        <translation>  Film speichern unter</translation>
    </message>
    <message>
        <source>How many Frames?</source>
        <translation>Wie viele Bilder?</translation>
    </message>
    <message>
        <source>(up to 32)</source>
        <translation>(bis zu 32)</translation>
    </message>
    <message>
        <source>Rotation Speed</source>
        <translation>Drehgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Am schnellsten</translation>
    </message>
    <message>
        <source>  Edit Movie Features</source>
        <translation>  Film bearbeiten</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Back and Forth</source>
        <translation>Hin und zurück</translation>
    </message>
    <message>
        <source>Parameter Sliders</source>
        <translation>Parameter-Schieberegler</translation>
    </message>
    <message>
        <source>Parameter sliders</source>
        <translation>Parameter-Schieberegler</translation>
    </message>
    <message>
        <source>The formulas use none of the parameters a to f.</source>
        <translation>Die Formeln verwenden keinen der Parameter a bis f.</translation>
    </message>
    <message>
        <source>Slider of parameter %1</source>
        <translation>Schieberegler von Parameter %1</translation>
    </message>
    <message>
        <source>%1 of parameter %2</source>
        <translation>%1 von Parameter %2</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>Anfang des Bereichs</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>Ende des Bereichs</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Steps a second</source>
        <translation>Schritte pro Sekunde</translation>
    </message>
    <message>
        <source>Play parameter %1</source>
        <translation>Parameter %1 abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>End of play of parameter %1</source>
        <translation>Ende des Abspielens von Parameter %1</translation>
    </message>
    <message>
        <source>Save a movie of parameter %1</source>
        <translation>Einen Film von Parameter %1 speichern</translation>
    </message>
    <message>
        <source>Movie...</source>
        <translation>Film...</translation>
    </message>
    <message>
        <source>Saves the graph as the parameter plays through its range, as GIF or video</source>
        <translation>Speichert den Graphen, während der Parameter seinen Bereich durchläuft, als GIF oder Video</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>Schritte/s</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Enter a Point on</source>
        <translation>Einen Punkt auf</translation>
    </message>
    <message>
        <source>the Plane</source>
        <translation>der Ebene eingeben</translation>
    </message>
    <message>
        <source>Enter components of </source>
        <translation>Komponenten eines </translation>
    </message>
    <message>
        <source>a Normal vector</source>
        <translation>Normalenvektors eingeben</translation>
    </message>
    <message>
        <source>Change Plane Size</source>
        <translation>Größe der Ebene ändern</translation>
    </message>
    <message>
        <source>MinX = </source>
        <translation>MinX = </translation>
    </message>
    <message>
        <source>MaxX = </source>
        <translation>MaxX = </translation>
    </message>
    <message>
        <source>MinY = </source>
        <translation>MinY = </translation>
    </message>
    <message>
        <source>MaxY = </source>
        <translation>MaxY = </translation>
    </message>
    <message>
        <source>Tangent at a Point</source>
        <translation>Tangentialebene in einem Punkt</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Fill the point and the normal with the tangent plane at this point</source>
        <translation>Punkt und Normalenvektor mit der Tangentialebene in diesem Punkt füllen</translation>
    </message>
    <message>
        <source>  Tangent Plane Info</source>
        <translation>  Angaben zur Ebene</translation>
    </message>
    <message>
        <source>Enter the point of the domain as two numbers.</source>
        <translation>Geben Sie den Punkt des Definitionsbereichs als zwei Zahlen ein.</translation>
    </message>
    <message>
        <source>Tangent Plane</source>
        <translation>Tangentialebene</translation>
    </message>
    <message>
        <source>Fit the axes to the graph at every Draw</source>
        <translation>Achsen bei jedem Zeichnen anpassen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>  Select a Function, </source>
        <translation>  Wählen Sie eine Funktion, </translation>
    </message>
    <message>
        <source>    Click on Draw</source>
        <translation>    Klicken Sie auf Zeichnen</translation>
    </message>
    <message>
        <source>Surface Samples</source>
        <translation>Beispielflächen</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Nach oben drehen</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Nach unten drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Turns the view of the graph by 10 degrees</source>
        <translation>Dreht die Ansicht des Graphen um 10 Grad</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Type a number or a formula</source>
        <translation>Geben Sie eine Zahl oder eine Formel ein</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 zu %3</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>Vemlo Help</source>
        <translation>Vemlo-Hilfe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Theta =</source>
        <translation>Theta =</translation>
    </message>
    <message>
        <source>  Phi =</source>
        <translation>  Phi =</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>The preferences could not be saved; they hold until the program ends.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden; sie gelten bis zum Ende des Programms.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Enter Theta and Phi in Degrees</source>
        <translation>Theta und Phi in Grad eingeben</translation>
    </message>
    <message>
        <source>Phi =</source>
        <translation>Phi =</translation>
    </message>
    <message>
        <source>Rho is the distance from the eye to the surface</source>
        <translation>Rho ist der Abstand vom Auge zur Fläche</translation>
    </message>
    <message>
        <source>Rho =</source>
        <translation>Rho =</translation>
    </message>
    <message>
        <source>  Eye Position in Sperical Coordinates</source>
        <translation>  Augenposition in Kugelkoordinaten</translation>
    </message>
    <message>
        <source>Contour Levels</source>
        <translation>Höhenstufen</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>minus unendlich</translation>
    </message>
    <message>
        <source>The surface z = %1 in rectangular coordinates, over %2 and %3.</source>
        <translation>Die Fläche z = %1 in kartesischen Koordinaten, über %2 und %3.</translation>
    </message>
    <message>
        <source>The surface z = %1 in cylindrical coordinates, over %2 and %3 radians.</source>
        <translation>Die Fläche z = %1 in Zylinderkoordinaten, über %2 und %3 im Bogenmaß.</translation>
    </message>
    <message>
        <source>the angle t</source>
        <translation>dem Winkel t</translation>
    </message>
    <message>
        <source>The space curve x = %1, y = %2, z = %3, for %4 in steps of %5.</source>
        <translation>Die Raumkurve x = %1, y = %2, z = %3, für %4 in Schritten von %5.</translation>
    </message>
    <message>
        <source>The implicit surface %1 = 0, inside the window box, %2, %3 and %4.</source>
        <translation>Die implizite Fläche %1 = 0, innerhalb des Fensterquaders, %2, %3 und %4.</translation>
    </message>
    <message>
        <source>The surface x = %1, y = %2, z = %3, over %4 and %5.</source>
        <translation>Die Fläche x = %1, y = %2, z = %3, über %4 und %5.</translation>
    </message>
    <message>
        <source>at x = %1, y = %2</source>
        <translation>bei x = %1, y = %2</translation>
    </message>
    <message>
        <source>at r = %1, t = %2</source>
        <translation>bei r = %1, t = %2</translation>
    </message>
    <message>
        <source>at t = %1, the point %2</source>
        <translation>bei t = %1, der Punkt %2</translation>
    </message>
    <message>
        <source>at the point %1</source>
        <translation>im Punkt %1</translation>
    </message>
    <message>
        <source>Nothing has been drawn yet.</source>
        <translation>Noch ist nichts gezeichnet.</translation>
    </message>
    <message>
        <source>No point of it has a finite height.</source>
        <translation>Kein Punkt davon hat eine endliche Höhe.</translation>
    </message>
    <message>
        <source>Its height z is %1 everywhere.</source>
        <translation>Ihre Höhe z ist überall %1.</translation>
    </message>
    <message>
        <source>Its height z runs from %1, lowest %2, to %3, highest %4.</source>
        <translation>Ihre Höhe z reicht von %1, am tiefsten %2, bis %3, am höchsten %4.</translation>
    </message>
    <message>
        <source>It is seen from theta %1 degrees around the z axis and phi %2 degrees from it, at a distance of %3.</source>
        <translation>Man sieht sie von theta %1 Grad um die z-Achse und phi %2 Grad von ihr, im Abstand %3.</translation>
    </message>
    <message>
        <source>A plane patch passes through %1 with normal %2.</source>
        <translation>Ein Ebenenstück geht durch %1 mit dem Normalenvektor %2.</translation>
    </message>
    <message>
        <source>A line runs from %1 to %2.</source>
        <translation>Eine Strecke verläuft von %1 bis %2.</translation>
    </message>
    <message>
        <source>A box is drawn around the window.</source>
        <translation>Um das Fenster ist ein Quader gezeichnet.</translation>
    </message>
    <message>
        <source>No graph.</source>
        <translation>Kein Graph.</translation>
    </message>
    <message>
        <source>Graph &quot;%1&quot;.</source>
        <translation>Graph „%1“.</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Open &amp;Graph File...</source>
        <translation>&amp;Graphdatei öffnen...</translation>
    </message>
    <message>
        <source>Save Graph &amp;File</source>
        <translation>Graph&amp;datei speichern</translation>
    </message>
    <message>
        <source>Save Graph File &amp;As...</source>
        <translation>Graphdatei speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Recent Graph Files</source>
        <translation>&amp;Zuletzt benutzte Graphdateien</translation>
    </message>
    <message>
        <source>            VEMLO HELP
=====================================================
Vemlo draws graphs of functions in 3-space. From the
start menu you pick one of four kinds of graph:

 1. Surfaces z=f(x,y) in rectangular coordinates.
 2. Surfaces z=f(r,t) in cylindrical coordinates,
    where t stands for the angle theta.
 3. Space curves x(t), y(t), z(t).
 4. 2-parameter surfaces x(u,v), y(u,v), z(u,v).

A surface is drawn as a mesh of small patches. The
patches are painted from the farthest to the nearest,
so the near parts of the surface hide the far parts.
The upper side and the under side of a surface get
different colours, and each patch is shaded by the
angle at which you look at it.

The position of your eye is given in spherical
coordinates: rho is its distance from the origin,
theta its angle around the z axis measured from the
x axis, and phi its angle down from the positive z
axis. Theta and phi are entered in degrees. Changing
rho has little effect on the perspective; theta and
phi decide what you see.

To get started, pick a mode, choose Samples in the
menu of the graph window, click one of the examples
and then press the Draw button. Change the domain
with Edit &gt; Domain if the example suggests one.

=====================================================
1. ENTERING YOUR FUNCTIONS
=====================================================
Choose .Function &gt; Enter Function and type the
formula, or the three formulas in modes 3 and 4, as
text. Capital and small letters are the same. Use
x and y in mode 1, r and t in mode 2, t in mode 3,
and u and v in mode 4. The letters a, b, c, d, e
and f are parameters: give their values with
Edit &gt; Parameters.

Reserved Constants:
-------------------
  p       stands for pi = 3.14159...
  EXP(1)  gives e = 2.71828...
Note that the letter e is the parameter e, not the
number e.

Arithmetic Operations:
----------------------
  +  addition          -  subtraction
  *  multiplication    /  division
  ^  power             ( ) grouping
Every product needs its star: write 2*x, not 2x.
Powers group from the right: 2^3^2 = 2^9 = 512.
A minus sign directly after another operator is not
allowed in front of a letter: write 2*(-x), not 2*-x.

Built-In Functions:
-------------------
Every function takes one argument in parentheses.
  ^      power               x^3, 2^x, x^(1/3)
  Abs    absolute value      Abs(x-y)
  ATan   arctangent          ATan(y/x)
  Sin    sine (radians)      Sin(x*y)
  ASin   arcsine             ASin(x/3)
  Cos    cosine (radians)    Cos(Sqrt(x^2+y^2))
  ACos   arccosine           ACos(x/3)
  Tan    tangent (radians)   Tan(x/2)
  ATan   inverse tangent,    ATan(x)+ATan(y)
         result in radians
  Sinh   hyperbolic sine     Sinh(x)
  Cosh   hyperbolic cosine   Cosh(y)
  Exp    e to the power      Exp(-x^2-y^2)
  Ln     natural logarithm   Ln(1+x^2)
  Log    logarithm base 10   Log(1+y^2)
  Sqr    square              Sqr(x*y) = (x*y)^2
  Sqrt   square root         Sqrt(9-x^2-y^2)
  Round  nearest whole       Round(x)
         number
  Trunc  whole part,         Trunc(x)
         toward zero
  Int    whole part,         Int(y)
         toward zero
  Un     unit step: 1 when   Un(x)*x^2
         the argument is 0
         or more, else 0
  Cut    like Un, but the    Cut(4-x^2-y^2)
         patches where the
         argument is below
         0 are left out
A negative number raised to a power must have a
whole number as exponent. Where a function has no
value (Sqrt of a negative number, Ln of 0, division
by 0) that part of the graph is left out, and after
the drawing you are asked to check your functions.

Further Examples:
-----------------
  Mode 1:  (2*x^2+3*y^2)*Exp(1-x^2-y^2)
           5*Sin(x*y)/(x*y)
           a*x^2+b*y^2
  Mode 2:  Sin(r)/r
           r^2*Cos(2*t)
  Mode 3:  x = Cos(t), y = Sin(t), z = t/5
  Mode 4:  x = Cos(u)*Sin(v), y = Sin(u)*Sin(v),
           z = Cos(v)   (a sphere)

=====================================================
2. OPTIONS FROM THE MAIN MENU
=====================================================
1. Rectangular coordinates:
---------------------------
Draw button: draws the graph of your function. A
new graph is painted over the old one; use
Edit &gt; Clear Screen first for a clean picture.
Cancel Draw: stops a drawing that takes too long.
File &gt; List Function Values: lists the values of the
last drawing; they can be copied, saved or printed.
Edit &gt; Parameters: values of a, b, c, d, e and f.
Edit &gt; Domain: the ranges of x and y.
Edit &gt; Curves: the number of grid curves in each
direction; more curves give a finer surface.
Edit &gt; Colors: colours of the drawing, the axes,
the ticks and the letters.
Edit &gt; Surface Colors: colours of the upper side,
the under side and the grid, and shading on or off.
Edit &gt; Graph Title: a title shown above the graph.
Edit &gt; Clear Screen: empties the graphing area.
Axes &gt; Change Axes: the box that carries the axes;
the graph is fitted into it.
Axes &gt; Draw Axes: draws the axes again on top.
View &gt; Change View: enter theta, phi and rho.
The arrow compass turns the surface in 10 degree
steps: left and right change theta, up and down
change phi. The boxes show the angles in degrees.
Plane &gt; Draw / Edit: a plane through a point with a
given normal, for example a tangent plane.
Line &gt; Draw / Edit: a line between two points.
Box: click Box once to check Draw Box, and click Box
once more to draw the box around the graph.
Contours &gt; Draw / Edit: level curves, flat or at
their heights, with a list of the levels.
Movie &gt; Create / Play / Edit: the surface turning
about the z axis, frame by frame.

OPENING GRAPHS:
---------------
File &gt; Open Graph reads a BMP, JPEG or PNG picture
into the graphing area. You can draw over it.

SAVING GRAPHS
-------------
File &gt; Save Graph &gt; Save Full Graph saves the graph
with its title, formulas and parameter values.
Save Only Inside Rectangle saves the graphing area
alone. End the file name in .bmp, .jpg or .png to
choose the kind of picture. Edit &gt; Copy Graph puts
the graph on the clipboard; Paste Graph brings a
picture from the clipboard into the graphing area.

SCREENSHOTS ON THE MAC
----------------------
Shift-Command-4 lets you drag a rectangle around the
part of the screen you want; the picture is saved on
the desktop. Shift-Command-3 takes the whole screen.

2. Cylindrical Coordinates:
---------------------------
Enter z as a function of r and t, where t is the
angle theta in radians. The graphing area is square,
so circles stay circles. The menu works as for
rectangular coordinates.

3. Curves in 3-Space:
---------------------
Enter x, y and z as functions of t. Edit &gt; Domain
sets the range of t and Edit &gt; Step the step in t;
a smaller step gives a smoother curve.

4. 2-Parameter Surfaces:
------------------------
Enter x, y and z as functions of u and v. Edit &gt;
Domain sets the ranges of u and v, and Edit &gt; Curves
the number of grid curves in each direction.
=====================================================
</source>
        <translation>            VEMLO-HILFE
=====================================================
Vemlo zeichnet Graphen von Funktionen im Raum. Im
Startmenü wählen Sie eine von vier Arten von Graphen:

 1. Flächen z=f(x,y) in kartesischen Koordinaten.
 2. Flächen z=f(r,t) in Zylinderkoordinaten,
    wobei t für den Winkel theta steht.
 3. Raumkurven x(t), y(t), z(t).
 4. Flächen mit 2 Parametern x(u,v), y(u,v), z(u,v).

Eine Fläche wird als Netz kleiner Flächenstücke
gezeichnet. Die Stücke werden vom entferntesten zum
nächsten gemalt, so verdecken die nahen Teile der
Fläche die fernen. Oberseite und Unterseite einer
Fläche bekommen verschiedene Farben, und jedes Stück
wird nach dem Winkel schattiert, unter dem Sie es
sehen.

Die Lage Ihres Auges wird in Kugelkoordinaten
angegeben: rho ist sein Abstand vom Ursprung, theta
sein Winkel um die z-Achse, von der x-Achse aus
gemessen, und phi sein Winkel von der positiven
z-Achse nach unten. Theta und phi werden in Grad
eingegeben. Eine Änderung von rho wirkt sich kaum
auf die Perspektive aus; theta und phi entscheiden,
was Sie sehen.

Für den Anfang wählen Sie einen Modus, dann
Beispiele im Menü des Graphenfensters, klicken eines
der Beispiele an und drücken die Schaltfläche
Zeichnen. Ändern Sie den Definitionsbereich mit
Bearbeiten &gt; Definitionsbereich, wenn das Beispiel
einen vorschlägt.

=====================================================
1. IHRE FUNKTIONEN EINGEBEN
=====================================================
Wählen Sie .Funktion &gt; Funktion eingeben und tippen
Sie die Formel, in den Modi 3 und 4 die drei
Formeln, als Text ein. Groß- und Kleinbuchstaben
gelten gleich. Verwenden Sie x und y in Modus 1, r
und t in Modus 2, t in Modus 3 und u und v in
Modus 4. Die Buchstaben a, b, c, d, e und f sind
Parameter: ihre Werte geben Sie mit
Bearbeiten &gt; Parameter an.

Feste Konstanten:
-----------------
  p       steht für pi = 3.14159...
  EXP(1)  ergibt e = 2.71828...
Beachten Sie: der Buchstabe e ist der Parameter e,
nicht die Zahl e.

Rechenzeichen:
--------------
  +  Addition          -  Subtraktion
  *  Multiplikation    /  Division
  ^  Potenz            ( ) Klammern
Jedes Produkt braucht seinen Stern: 2*x, nicht 2x.
Potenzen werden von rechts zusammengefasst:
2^3^2 = 2^9 = 512.
Ein Minuszeichen direkt nach einem anderen
Rechenzeichen ist vor einem Buchstaben nicht
erlaubt: schreiben Sie 2*(-x), nicht 2*-x.

Eingebaute Funktionen:
----------------------
Jede Funktion nimmt ein Argument in Klammern.
  ^      Potenz              x^3, 2^x, x^(1/3)
  Abs    Betrag              Abs(x-y)
  ATan   Arkustangens        ATan(y/x)
  Sin    Sinus (Bogenmaß)    Sin(x*y)
  ASin   Arkussinus          ASin(x/3)
  Cos    Kosinus (Bogenmaß)  Cos(Sqrt(x^2+y^2))
  ACos   Arkuskosinus        ACos(x/3)
  Tan    Tangens (Bogenmaß)  Tan(x/2)
  ATan   Umkehrung des       ATan(x)+ATan(y)
         Tangens, Ergebnis
         im Bogenmaß
  Sinh   Sinus hyperbolicus  Sinh(x)
  Cosh   Kosinus hyperb.     Cosh(y)
  Exp    e hoch              Exp(-x^2-y^2)
  Ln     natürl. Logarithmus Ln(1+x^2)
  Log    Zehnerlogarithmus   Log(1+y^2)
  Sqr    Quadrat             Sqr(x*y) = (x*y)^2
  Sqrt   Quadratwurzel       Sqrt(9-x^2-y^2)
  Round  nächste ganze       Round(x)
         Zahl
  Trunc  ganzer Teil,        Trunc(x)
         Richtung null
  Int    ganzer Teil,        Int(y)
         Richtung null
  Un     Sprungfunktion: 1,  Un(x)*x^2
         wenn das Argument
         0 oder mehr ist,
         sonst 0
  Cut    wie Un, aber die    Cut(4-x^2-y^2)
         Stücke, in denen
         das Argument unter
         0 liegt, fallen weg
Eine negative Zahl darf nur mit einer ganzen Zahl
potenziert werden. Wo eine Funktion keinen Wert hat
(Sqrt einer negativen Zahl, Ln von 0, Division
durch 0), fällt dieser Teil des Graphen weg, und
nach dem Zeichnen werden Sie gebeten, Ihre
Funktionen zu prüfen.

Weitere Beispiele:
------------------
  Modus 1: (2*x^2+3*y^2)*Exp(1-x^2-y^2)
           5*Sin(x*y)/(x*y)
           a*x^2+b*y^2
  Modus 2: Sin(r)/r
           r^2*Cos(2*t)
  Modus 3: x = Cos(t), y = Sin(t), z = t/5
  Modus 4: x = Cos(u)*Sin(v), y = Sin(u)*Sin(v),
           z = Cos(v)   (eine Kugel)

=====================================================
2. BEFEHLE IM HAUPTMENÜ
=====================================================
1. Kartesische Koordinaten:
---------------------------
Schaltfläche Zeichnen: zeichnet den Graphen Ihrer
Funktion. Ein neuer Graph wird über den alten
gemalt; für ein sauberes Bild zuerst
Bearbeiten &gt; Bildschirm leeren wählen.
Abbrechen: hält eine zu lange Zeichnung an.
Datei &gt; Funktionswerte auflisten: listet die Werte
der letzten Zeichnung; sie lassen sich kopieren,
speichern oder drucken.
Bearbeiten &gt; Parameter: Werte von a, b, c, d, e, f.
Bearbeiten &gt; Definitionsbereich: die Bereiche von x
und y.
Bearbeiten &gt; Kurven: die Zahl der Gitterkurven in
jeder Richtung; mehr Kurven ergeben eine feinere
Fläche.
Bearbeiten &gt; Farben: Farben der Zeichnung, der
Achsen, der Teilstriche und der Schrift.
Bearbeiten &gt; Flächenfarben: Farben der Oberseite,
der Unterseite und des Gitters, Schattierung an
oder aus.
Bearbeiten &gt; Titel des Graphen: ein Titel über dem
Graphen.
Bearbeiten &gt; Bildschirm leeren: leert die
Zeichenfläche.
Achsen &gt; Achsen ändern: der Quader, der die Achsen
trägt; der Graph wird in ihn eingepasst.
Achsen &gt; Achsen zeichnen: zeichnet die Achsen
erneut obenauf.
Ansicht &gt; Ansicht ändern: theta, phi und rho
eingeben.
Der Pfeilkompass dreht die Fläche in Schritten von
10 Grad: links und rechts ändern theta, oben und
unten ändern phi. Die Felder zeigen die Winkel in
Grad.
Ebene &gt; Zeichnen / Bearbeiten: eine Ebene durch
einen Punkt mit gegebenem Normalenvektor, zum
Beispiel eine Tangentialebene.
Strecke &gt; Zeichnen / Bearbeiten: eine Strecke
zwischen zwei Punkten.
Quader: einmal auf Quader klicken, um Quader
zeichnen abzuhaken, und noch einmal auf Quader
klicken, um den Quader um den Graphen zu zeichnen.
Höhenlinien &gt; Zeichnen / Bearbeiten: Höhenlinien,
flach oder in ihrer Höhe, mit einer Liste der
Höhenstufen.
Film &gt; Erstellen / Abspielen / Bearbeiten: die
Fläche dreht sich Bild für Bild um die z-Achse.

GRAPHEN ÖFFNEN:
---------------
Datei &gt; Graph öffnen liest ein BMP-, JPEG- oder
PNG-Bild in die Zeichenfläche. Sie können darüber
zeichnen.

GRAPHEN SPEICHERN
-----------------
Datei &gt; Graph speichern &gt; Ganzen Graphen speichern
speichert den Graphen mit Titel, Formeln und
Parameterwerten. Nur das Rechteck speichern
speichert die Zeichenfläche allein. Mit der Endung
.bmp, .jpg oder .png des Dateinamens wählen Sie die
Art des Bildes. Bearbeiten &gt; Graph kopieren legt den
Graphen in die Zwischenablage; Graph einfügen holt
ein Bild aus der Zwischenablage in die
Zeichenfläche.

BILDSCHIRMFOTOS AUF DEM MAC
---------------------------
Mit Umschalt-Befehl-4 ziehen Sie ein Rechteck um den
gewünschten Teil des Bildschirms; das Bild wird auf
dem Schreibtisch gespeichert. Umschalt-Befehl-3
nimmt den ganzen Bildschirm auf.

2. Zylinderkoordinaten:
-----------------------
Geben Sie z als Funktion von r und t ein, wobei t
der Winkel theta im Bogenmaß ist. Die Zeichenfläche
ist quadratisch, so bleiben Kreise Kreise. Das Menü
funktioniert wie bei kartesischen Koordinaten.

3. Kurven im Raum:
------------------
Geben Sie x, y und z als Funktionen von t ein.
Bearbeiten &gt; Definitionsbereich legt den Bereich
von t fest und Bearbeiten &gt; Schritt die Schrittweite
in t; eine kleinere Schrittweite ergibt eine
glattere Kurve.

4. Flächen mit 2 Parametern:
----------------------------
Geben Sie x, y und z als Funktionen von u und v
ein. Bearbeiten &gt; Definitionsbereich legt die
Bereiche von u und v fest, und Bearbeiten &gt; Kurven
die Zahl der Gitterkurven in jeder Richtung.
=====================================================
</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Parameter Sliders</source>
        <translation>&amp;Parameter-Schieberegler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;List Function Values</source>
        <translation>Funktionswerte auf&amp;listen</translation>
    </message>
    <message>
        <source>&amp;Previous Functions</source>
        <translation>&amp;Frühere Funktionen</translation>
    </message>
    <message>
        <source>&amp;Open Graph</source>
        <translation>Graph &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Save Graph</source>
        <translation>Graph &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;Full Graph</source>
        <translation>&amp;Ganzen Graphen speichern</translation>
    </message>
    <message>
        <source>Save Only &amp;Inside Rectangle</source>
        <translation>Nur das &amp;Rechteck speichern</translation>
    </message>
    <message>
        <source>Export &amp;Vector Graph...</source>
        <translation>&amp;Vektorgrafik exportieren...</translation>
    </message>
    <message>
        <source>Save &amp;Movie As...</source>
        <translation>&amp;Film speichern unter...</translation>
    </message>
    <message>
        <source>Export &amp;Surface Mesh...</source>
        <translation>Flächen&amp;netz exportieren...</translation>
    </message>
    <message>
        <source>Save Graph at S&amp;cale...</source>
        <translation>Graph vergrößert spei&amp;chern...</translation>
    </message>
    <message>
        <source>Pr&amp;int Graph</source>
        <translation>Graph d&amp;rucken</translation>
    </message>
    <message>
        <source>Printer Set&amp;Up</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>Graph &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Graph</source>
        <translation>Graph &amp;einfügen</translation>
    </message>
    <message>
        <source>Copy Graph &amp;Description</source>
        <translation>&amp;Beschreibung des Graphen kopieren</translation>
    </message>
    <message>
        <source>P&amp;arameters</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source>D&amp;omain</source>
        <translation>&amp;Definitionsbereich</translation>
    </message>
    <message>
        <source>Cur&amp;ves</source>
        <translation>Kur&amp;ven</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Sc&amp;hritt</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>Sur&amp;face Colors</source>
        <translation>Flä&amp;chenfarben</translation>
    </message>
    <message>
        <source>&amp;Graph Title</source>
        <translation>&amp;Titel des Graphen</translation>
    </message>
    <message>
        <source>Clear &amp;Screen</source>
        <translation>Bildschirm &amp;leeren</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>Ei&amp;nstellungen...</translation>
    </message>
    <message>
        <source>.F&amp;unction</source>
        <translation>.F&amp;unktion</translation>
    </message>
    <message>
        <source>&amp;Enter Function</source>
        <translation>Funktion &amp;eingeben</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>A&amp;chsen</translation>
    </message>
    <message>
        <source>&amp;Change Axes</source>
        <translation>Achsen ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Draw Axes</source>
        <translation>Achsen &amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Change View</source>
        <translation>Ansicht &amp;ändern</translation>
    </message>
    <message>
        <source>Color by &amp;Height...</source>
        <translation>Nach &amp;Höhe färben...</translation>
    </message>
    <message>
        <source>&amp;True Proportions</source>
        <translation>&amp;Wahre Proportionen</translation>
    </message>
    <message>
        <source>&amp;Exact Hidden Surfaces</source>
        <translation>&amp;Exakte Verdeckung</translation>
    </message>
    <message>
        <source>Show &amp;Intersections</source>
        <translation>&amp;Schnittkurven zeigen</translation>
    </message>
    <message>
        <source>&amp;Fit to Graph</source>
        <translation>An den Graphen &amp;anpassen</translation>
    </message>
    <message>
        <source>&amp;Plane</source>
        <translation>&amp;Ebene</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Strecke</translation>
    </message>
    <message>
        <source>&amp;Box</source>
        <translation>&amp;Quader</translation>
    </message>
    <message>
        <source>&amp;Draw Box</source>
        <translation>Quader &amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;Contours</source>
        <translation>&amp;Höhenlinien</translation>
    </message>
    <message>
        <source>&amp;Movie</source>
        <translation>&amp;Film</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Samples</source>
        <translation>Be&amp;ispiele</translation>
    </message>
    <message>
        <source>Vemlo&amp;Help</source>
        <translation>VemloHi&amp;lfe</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>The language changes when Vemlo starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Vemlo.</translation>
    </message>
    <message>
        <source>a number is expected</source>
        <translation>eine Zahl wird erwartet</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <source>once, loop or backAndForth is expected</source>
        <translation>once, loop oder backAndForth wird erwartet</translation>
    </message>
    <message>
        <source>true or false is expected</source>
        <translation>true oder false wird erwartet</translation>
    </message>
    <message>
        <source>a colour &quot;#rrggbb&quot; is expected</source>
        <translation>eine Farbe &quot;#rrggbb&quot; wird erwartet</translation>
    </message>
    <message>
        <source>a list of %1 colours is expected</source>
        <translation>eine Liste von %1 Farben wird erwartet</translation>
    </message>
    <message>
        <source>colour %1 is not &quot;#rrggbb&quot;</source>
        <translation>Farbe %1 ist nicht &quot;#rrggbb&quot;</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>ein Text wird erwartet</translation>
    </message>
    <message>
        <source>the title is longer than 50 characters</source>
        <translation>der Titel ist länger als 50 Zeichen</translation>
    </message>
    <message>
        <source>the formula is too long</source>
        <translation>die Formel ist zu lang</translation>
    </message>
    <message>
        <source>the formula &quot;%1&quot; does not read</source>
        <translation>die Formel &quot;%1&quot; ist nicht lesbar</translation>
    </message>
    <message>
        <source>viridis, cividis, diverging or grey is expected</source>
        <translation>viridis, cividis, diverging oder grey wird erwartet</translation>
    </message>
    <message>
        <source>drawn or box is expected</source>
        <translation>drawn oder box wird erwartet</translation>
    </message>
    <message>
        <source>a whole number is expected</source>
        <translation>eine ganze Zahl wird erwartet</translation>
    </message>
    <message>
        <source>key %1: %2</source>
        <translation>Schlüssel %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line 1: the file is not a Vemlo graph file</source>
        <translation>Zeile 1: die Datei ist keine Vemlo-Graphdatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is expected: this is not a Vemlo graph file</source>
        <translation>&quot;%1&quot; wird erwartet: dies ist keine Vemlo-Graphdatei</translation>
    </message>
    <message>
        <source>a whole number from 1 is expected</source>
        <translation>eine ganze Zahl ab 1 wird erwartet</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 or 5 is expected</source>
        <translation>1, 2, 3, 4 oder 5 wird erwartet</translation>
    </message>
    <message>
        <source>a group of entries { ... } is expected</source>
        <translation>eine Gruppe von Einträgen { ... } wird erwartet</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The formula is nested too deeply; write it in simpler parts.</source>
        <translation>Die Formel ist zu tief verschachtelt; schreiben Sie sie in einfacheren Teilen.</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>Die Formel ist leer.</translation>
    </message>
    <message>
        <source>Write a decimal point, not a comma: 0.5, not 0,5.</source>
        <translation>Schreiben Sie einen Dezimalpunkt, kein Komma: 0.5, nicht 0,5.</translation>
    </message>
    <message>
        <source>Write p for pi.</source>
        <translation>Schreiben Sie p für pi.</translation>
    </message>
    <message>
        <source>This ) has no ( before it.</source>
        <translation>Vor dieser ) steht keine (.</translation>
    </message>
    <message>
        <source>A ( is not closed: add a ).</source>
        <translation>Eine ( ist nicht geschlossen: fügen Sie eine ) hinzu.</translation>
    </message>
    <message>
        <source>A function takes its argument in parentheses: Sin(x).</source>
        <translation>Eine Funktion nimmt ihr Argument in Klammern: Sin(x).</translation>
    </message>
    <message>
        <source>Write * between a number and what follows: 2*x, not 2x.</source>
        <translation>Schreiben Sie * zwischen eine Zahl und das Folgende: 2*x, nicht 2x.</translation>
    </message>
    <message>
        <source>An operator (+ - * / ^) is missing here.</source>
        <translation>Hier fehlt ein Rechenzeichen (+ - * / ^).</translation>
    </message>
    <message>
        <source>The formula ends too early: a number or a letter is missing.</source>
        <translation>Die Formel endet zu früh: eine Zahl oder ein Buchstabe fehlt.</translation>
    </message>
    <message>
        <source>A number or a letter is missing here.</source>
        <translation>Hier fehlt eine Zahl oder ein Buchstabe.</translation>
    </message>
    <message>
        <source>Unknown function %1: the 19 functions are listed in VemloHelp.</source>
        <translation>Unbekannte Funktion %1: die 19 Funktionen stehen in der VemloHilfe.</translation>
    </message>
    <message>
        <source>Unknown name %1: the letters are x y r t u v, a to f, and p for pi.</source>
        <translation>Unbekannter Name %1: die Buchstaben sind x y r t u v, a bis f und p für pi.</translation>
    </message>
    <message>
        <source>The character %1 has no meaning in a formula.</source>
        <translation>Das Zeichen %1 hat in einer Formel keine Bedeutung.</translation>
    </message>
    <message>
        <source>at character %1: %2</source>
        <translation>bei Zeichen %1: %2</translation>
    </message>
    <message>
        <source>A clear outline around the control with the focus</source>
        <translation>Ein deutlicher Rahmen um das Element mit dem Fokus</translation>
    </message>
    <message>
        <source>Escape cancels and Enter confirms in every dialog</source>
        <translation>Esc bricht ab und Eingabe bestätigt in jedem Dialog</translation>
    </message>
    <message>
        <source>High-contrast colours</source>
        <translation>Farben mit hohem Kontrast</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>saddle</source>
        <translation>Sattelpunkt</translation>
    </message>
    <message>
        <source>Extracting the surface</source>
        <translation>Die Fläche wird berechnet</translation>
    </message>
    <message>
        <source>Critical points</source>
        <translation>Kritische Punkte</translation>
    </message>
    <message>
        <source>Critical Points</source>
        <translation>Kritische Punkte</translation>
    </message>
    <message>
        <source>Critical points of the surface</source>
        <translation>Kritische Punkte der Fläche</translation>
    </message>
    <message>
        <source>Note on the critical points</source>
        <translation>Hinweis zu den kritischen Punkten</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>%1 found inside the domain.</source>
        <translation>%1 im Inneren des Definitionsbereichs gefunden.</translation>
    </message>
    <message>
        <source> %1 more where the surface is flat along some direction (a ridge, a ring) are not classified.</source>
        <translation> %1 weitere, an denen die Fläche in einer Richtung flach ist (ein Grat, ein Ring), sind nicht eingeordnet.</translation>
    </message>
    <message>
        <source>&amp;Critical Points...</source>
        <translation>&amp;Kritische Punkte...</translation>
    </message>
    <message>
        <source>Marks the maxima, minima and saddle points of the surface</source>
        <translation>Markiert die Maxima, Minima und Sattelpunkte der Fläche</translation>
    </message>
    <message>
        <source>The function cannot be evaluated over its domain.</source>
        <translation>Die Funktion lässt sich auf ihrem Definitionsbereich nicht auswerten.</translation>
    </message>
    <message>
        <source>The surface has no critical points inside its domain.</source>
        <translation>Die Fläche hat im Inneren ihres Definitionsbereichs keine kritischen Punkte.</translation>
    </message>
    <message>
        <source> It is flat along some direction at %1 places (a ridge, a ring).</source>
        <translation> An %1 Stellen ist sie in einer Richtung flach (ein Grat, ein Ring).</translation>
    </message>
    <message>
        <source>Put the caret where a formula fails</source>
        <translation>Die Schreibmarke an die Fehlerstelle einer Formel setzen</translation>
    </message>
    <message>
        <source>Drawing progress</source>
        <translation>Fortschritt des Zeichnens</translation>
    </message>
    <message>
        <source>a list of at most %1 graphs is expected</source>
        <translation>eine Liste von höchstens %1 Graphen wird erwartet</translation>
    </message>
    <message>
        <source>graph %1: </source>
        <translation>Graph %1: </translation>
    </message>
    <message>
        <source>{ &quot;visible&quot;: ..., &quot;current&quot;: ... } is expected</source>
        <translation>{ &quot;visible&quot;: ..., &quot;current&quot;: ... } wird erwartet</translation>
    </message>
    <message>
        <source>a graph { ... } is expected</source>
        <translation>ein Graph { ... } wird erwartet</translation>
    </message>
    <message>
        <source>more than one graph is the current one</source>
        <translation>mehr als ein Graph ist der aktuelle</translation>
    </message>
    <message>
        <source>a graph of a scene holds no scene</source>
        <translation>ein Graph eines Bildes enthält kein weiteres Bild</translation>
    </message>
    <message>
        <source>Graphs in the Picture</source>
        <translation>Graphen im Bild</translation>
    </message>
    <message>
        <source>Graphs in the picture</source>
        <translation>Graphen im Bild</translation>
    </message>
    <message>
        <source>No graph is drawn. Draw adds the graph to the picture.</source>
        <translation>Kein Graph ist gezeichnet. Zeichnen fügt den Graphen dem Bild hinzu.</translation>
    </message>
    <message>
        <source>&amp;Graphs in the Picture</source>
        <translation>&amp;Graphen im Bild</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <source>Upper colour of %1</source>
        <translation>Farbe der Oberseite von %1</translation>
    </message>
    <message>
        <source>Under colour of %1</source>
        <translation>Farbe der Unterseite von %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
</TS>
