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
        <translation>Beenden</translation>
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
        <translation>Stelle zeigen</translation>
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
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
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
        <source>Open Graph File...</source>
        <translation>Graphdatei öffnen...</translation>
    </message>
    <message>
        <source>Save Graph File</source>
        <translation>Graphdatei speichern</translation>
    </message>
    <message>
        <source>Save Graph File As...</source>
        <translation>Graphdatei speichern unter...</translation>
    </message>
    <message>
        <source>Recent Graph Files</source>
        <translation>Zuletzt benutzte Graphdateien</translation>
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
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>Einen Körper für einen 3D-Drucker erzeugen</translation>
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
        <translation>Zeichnen abbrechen</translation>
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
        <translation>Bei jedem Zeichnen die Achsen an den Graphen anpassen</translation>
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
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>List Function Values</source>
        <translation>Funktionswerte auflisten</translation>
    </message>
    <message>
        <source>Previous Functions</source>
        <translation>Frühere Funktionen</translation>
    </message>
    <message>
        <source>Open Graph</source>
        <translation>Graph öffnen</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Graph speichern</translation>
    </message>
    <message>
        <source>Save Full Graph</source>
        <translation>Ganzen Graphen speichern</translation>
    </message>
    <message>
        <source>Save Only Inside Rectangle</source>
        <translation>Nur das Rechteck speichern</translation>
    </message>
    <message>
        <source>Export Vector Graph...</source>
        <translation>Vektorgrafik exportieren...</translation>
    </message>
    <message>
        <source>Save Movie As...</source>
        <translation>Film speichern unter...</translation>
    </message>
    <message>
        <source>Export Surface Mesh...</source>
        <translation>Flächennetz exportieren...</translation>
    </message>
    <message>
        <source>Save Graph at Scale...</source>
        <translation>Graph vergrößert speichern...</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Graph drucken</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Graph kopieren</translation>
    </message>
    <message>
        <source>Paste Graph</source>
        <translation>Graph einfügen</translation>
    </message>
    <message>
        <source>Copy Graph Description</source>
        <translation>Beschreibung des Graphen kopieren</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Definitionsbereich</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Surface Colors</source>
        <translation>Flächenfarben</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Bildschirm leeren</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>.Function</source>
        <translation>.Funktion</translation>
    </message>
    <message>
        <source>Enter Function</source>
        <translation>Funktion eingeben</translation>
    </message>
    <message>
        <source>Change Axes</source>
        <translation>Achsen ändern</translation>
    </message>
    <message>
        <source>Draw Axes</source>
        <translation>Achsen zeichnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Change View</source>
        <translation>Ansicht ändern</translation>
    </message>
    <message>
        <source>Color by Height...</source>
        <translation>Nach Höhe färben...</translation>
    </message>
    <message>
        <source>True Proportions</source>
        <translation>Wahre Proportionen</translation>
    </message>
    <message>
        <source>Fit to Graph</source>
        <translation>An den Graphen anpassen</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Draw Box</source>
        <translation>Quader zeichnen</translation>
    </message>
    <message>
        <source>Contours</source>
        <translation>Höhenlinien</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>VemloHelp</source>
        <translation>VemloHilfe</translation>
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
</context>
</TS>
