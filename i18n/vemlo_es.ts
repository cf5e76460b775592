<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>vemlo</name>
    <message>
        <source>Draw Surfaces z=f(x,y) in Rectangular Coordinates</source>
        <translation>Dibujar superficies z=f(x,y) en coordenadas cartesianas</translation>
    </message>
    <message>
        <source>Draw Surfaces z=f(r,theta) in Cylindrical Coordinates</source>
        <translation>Dibujar superficies z=f(r,theta) en coordenadas cilíndricas</translation>
    </message>
    <message>
        <source>Draw Space Curves x(t), y(t), z(t)</source>
        <translation>Dibujar curvas en el espacio x(t), y(t), z(t)</translation>
    </message>
    <message>
        <source>Draw 2 Parameter Surfaces x(u,v), y(u,v) z(u,v)</source>
        <translation>Dibujar superficies de 2 parámetros x(u,v), y(u,v) z(u,v)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Implicit Surfaces</source>
        <translation>Superficies implícitas</translation>
    </message>
    <message>
        <source>Draw Implicit Surfaces F(x,y,z)=0</source>
        <translation>Dibujar superficies implícitas F(x,y,z)=0</translation>
    </message>
    <message>
        <source> Version No. 2.0

Graphs of functions
in 3-space, drawn
for teaching.</source>
        <translation> Versión 2.0

Gráficas de funciones
en el espacio, hechas
para la enseñanza.</translation>
    </message>
    <message>
        <source>Vemlo is used to draw surfaces in 3-Space</source>
        <translation>Vemlo dibuja superficies en el espacio tridimensional</translation>
    </message>
    <message>
        <source>Vemlo Main Menu</source>
        <translation>Menú principal de Vemlo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>Enter data for the plane first</source>
        <translation>Introduzca primero los datos del plano</translation>
    </message>
    <message>
        <source>Enter points for the line first</source>
        <translation>Introduzca primero los puntos del segmento</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>There is no surface to make a solid of.</source>
        <translation>No hay ninguna superficie con la que hacer un sólido.</translation>
    </message>
    <message>
        <source>The thickness must be a number above 0.</source>
        <translation>El grosor debe ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>The surface meets itself or has only one side, so it does not enclose a solid.</source>
        <translation>La superficie se corta a sí misma o tiene una sola cara, así que no encierra un sólido.</translation>
    </message>
    <message>
        <source>There is no surface to write: no cell of it has a value inside the window.</source>
        <translation>No hay superficie que escribir: ninguna de sus celdas tiene un valor dentro de la ventana.</translation>
    </message>
    <message>
        <source>The size in millimetres must be a number above 0.</source>
        <translation>El tamaño en milímetros debe ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>        Vemlo  Rectangular Coordinates</source>
        <translation>        Vemlo  Coordenadas cartesianas</translation>
    </message>
    <message>
        <source>  Start x at</source>
        <translation>  x empieza en</translation>
    </message>
    <message>
        <source>   End x at </source>
        <translation>   x termina en </translation>
    </message>
    <message>
        <source>  Start y at</source>
        <translation>  y empieza en</translation>
    </message>
    <message>
        <source>   End y at </source>
        <translation>   y termina en </translation>
    </message>
    <message>
        <source>Enter your Function of x and y</source>
        <translation>Introduzca su función de x e y</translation>
    </message>
    <message>
        <source>   Vemlo Cylindrical Coordinates</source>
        <translation>   Vemlo Coordenadas cilíndricas</translation>
    </message>
    <message>
        <source>  Start r at</source>
        <translation>  r empieza en</translation>
    </message>
    <message>
        <source>   End r at</source>
        <translation>   r termina en</translation>
    </message>
    <message>
        <source>Start theta at</source>
        <translation>theta empieza en</translation>
    </message>
    <message>
        <source>End theta at </source>
        <translation>theta termina en </translation>
    </message>
    <message>
        <source>Enter your Function of r and t (t for theta)</source>
        <translation>Introduzca su función de r y t (t por theta)</translation>
    </message>
    <message>
        <source>        Vemlo  Space Curves</source>
        <translation>        Vemlo  Curvas en el espacio</translation>
    </message>
    <message>
        <source>  Start t at</source>
        <translation>  t empieza en</translation>
    </message>
    <message>
        <source>   End t at </source>
        <translation>   t termina en </translation>
    </message>
    <message>
        <source>Enter your Functions of t</source>
        <translation>Introduzca sus funciones de t</translation>
    </message>
    <message>
        <source>        Vemlo  2 Parameter Surfaces</source>
        <translation>        Vemlo  Superficies de 2 parámetros</translation>
    </message>
    <message>
        <source>  Start u at</source>
        <translation>  u empieza en</translation>
    </message>
    <message>
        <source>   End u at </source>
        <translation>   u termina en </translation>
    </message>
    <message>
        <source>  Start v at</source>
        <translation>  v empieza en</translation>
    </message>
    <message>
        <source>   End v at </source>
        <translation>   v termina en </translation>
    </message>
    <message>
        <source>Enter your Functions of u and v</source>
        <translation>Introduzca sus funciones de u y v</translation>
    </message>
    <message>
        <source>        Vemlo  Implicit Surfaces</source>
        <translation>        Vemlo  Superficies implícitas</translation>
    </message>
    <message>
        <source>Enter your Function F of x, y and z  (F = 0)</source>
        <translation>Introduzca su función F de x, y y z  (F = 0)</translation>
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
        <translation>Cono: Z=r</translation>
    </message>
    <message>
        <source>Paraboloid: Z=r^2</source>
        <translation>Paraboloide: Z=r^2</translation>
    </message>
    <message>
        <source>Hemisphere: Z=Sqrt(1-r^2)</source>
        <translation>Semiesfera: Z=Sqrt(1-r^2)</translation>
    </message>
    <message>
        <source>Paraboloid: Z=3-r^2</source>
        <translation>Paraboloide: Z=3-r^2</translation>
    </message>
    <message>
        <source>Potential well: Z=1-1/r</source>
        <translation>Pozo de potencial: Z=1-1/r</translation>
    </message>
    <message>
        <source>Mexican Hat: 0.01&lt;r&lt;12; Z=Sin(r)/r</source>
        <translation>Sombrero mexicano: 0.01&lt;r&lt;12; Z=Sin(r)/r</translation>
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
        <translation>Silla de montar: 0&lt;r&lt;3; Z=r^2Cos(2t)</translation>
    </message>
    <message>
        <source>Helix: X=3Cos(t), Y=2Sin(t), Z=t/10</source>
        <translation>Hélice: X=3Cos(t), Y=2Sin(t), Z=t/10</translation>
    </message>
    <message>
        <source>Conical: X=Cos(t)+tSin(t), Y=Sin(t)-tCos(t), Z=t/10</source>
        <translation>Espiral cónica: X=Cos(t)+tSin(t), Y=Sin(t)-tCos(t), Z=t/10</translation>
    </message>
    <message>
        <source>Sphere: -p/2&lt;u&lt;p/2,0&lt;v&lt;2p; X=3Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=3Sin(u)</source>
        <translation>Esfera: -p/2&lt;u&lt;p/2,0&lt;v&lt;2p; X=3Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=3Sin(u)</translation>
    </message>
    <message>
        <source>Cone: 0&lt;u&lt;1, 0&lt;v&lt;2p; X=uCos(v), Y=uSin(v), Z=u</source>
        <translation>Cono: 0&lt;u&lt;1, 0&lt;v&lt;2p; X=uCos(v), Y=uSin(v), Z=u</translation>
    </message>
    <message>
        <source>Moebius: -1&lt;u&lt;1, 0&lt;v&lt;2p; X=(2-uSin(u/2)Cos(v), Y=(2-uSin(v/2)Sin(v), Z=uCos(v/2)</source>
        <translation>Banda de Möbius: -1&lt;u&lt;1, 0&lt;v&lt;2p; X=(2-uSin(u/2)Cos(v), Y=(2-uSin(v/2)Sin(v), Z=uCos(v/2)</translation>
    </message>
    <message>
        <source>Torus: -p&lt;u,v&lt;p; X=(2-Cos(v))Cos(u), Y=(2-Cos(v))Sin(u), Z=Sin(v)</source>
        <translation>Toro: -p&lt;u,v&lt;p; X=(2-Cos(v))Cos(u), Y=(2-Cos(v))Sin(u), Z=Sin(v)</translation>
    </message>
    <message>
        <source>Ellipsoid: -p/2&lt;u&lt;p/2, 0&lt;v&lt;2p; X=Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=2Sin(u)</source>
        <translation>Elipsoide: -p/2&lt;u&lt;p/2, 0&lt;v&lt;2p; X=Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=2Sin(u)</translation>
    </message>
    <message>
        <source>Paraboloid: 0&lt;u&lt;2p, 0&lt;v&lt;2; X=2vCos(u), Y=3vSin(u), Z=u^2</source>
        <translation>Paraboloide: 0&lt;u&lt;2p, 0&lt;v&lt;2; X=2vCos(u), Y=3vSin(u), Z=u^2</translation>
    </message>
    <message>
        <source>Hyp-Paraboloid: -2&lt;u,v&lt;2; X=v, Y=u, Z= v^2-u^2</source>
        <translation>Paraboloide hip.: -2&lt;u,v&lt;2; X=v, Y=u, Z= v^2-u^2</translation>
    </message>
    <message>
        <source>Cylinder; -2&lt;u&lt;3, 0&lt;v&lt;2p; X=2Cos(v), Y=3Sin(v), Z=u</source>
        <translation>Cilindro; -2&lt;u&lt;3, 0&lt;v&lt;2p; X=2Cos(v), Y=3Sin(v), Z=u</translation>
    </message>
    <message>
        <source>Spiral Ramp-Helicoil: -3&lt;u,v&lt;3; X=vCos(u), Y=vSin(u), Z=u</source>
        <translation>Rampa helicoidal: -3&lt;u,v&lt;3; X=vCos(u), Y=vSin(u), Z=u</translation>
    </message>
    <message>
        <source>Spiral Column: 0&lt;u&lt;8p, 0&lt;v&lt;2p; X=0.8Cos(v)+0.1Cos(u), Y=0.8Sin(v)+0.1Sin(u), Z=0.2u</source>
        <translation>Columna en espiral: 0&lt;u&lt;8p, 0&lt;v&lt;2p; X=0.8Cos(v)+0.1Cos(u), Y=0.8Sin(v)+0.1Sin(u), Z=0.2u</translation>
    </message>
    <message>
        <source>Sphere: x^2+y^2+z^2=4</source>
        <translation>Esfera: x^2+y^2+z^2=4</translation>
    </message>
    <message>
        <source>Ellipsoid: x^2/4+y^2+z^2/2.25=1</source>
        <translation>Elipsoide: x^2/4+y^2+z^2/2.25=1</translation>
    </message>
    <message>
        <source>Hyperboloid of one sheet: x^2+y^2-z^2=1</source>
        <translation>Hiperboloide de una hoja: x^2+y^2-z^2=1</translation>
    </message>
    <message>
        <source>Hyperboloid of two sheets: z^2-x^2-y^2=1</source>
        <translation>Hiperboloide de dos hojas: z^2-x^2-y^2=1</translation>
    </message>
    <message>
        <source>Double cone: x^2+y^2=z^2</source>
        <translation>Cono doble: x^2+y^2=z^2</translation>
    </message>
    <message>
        <source>Elliptic paraboloid: z=x^2/2+y^2</source>
        <translation>Paraboloide elíptico: z=x^2/2+y^2</translation>
    </message>
    <message>
        <source>Hyperbolic paraboloid: z=x^2-y^2</source>
        <translation>Paraboloide hiperbólico: z=x^2-y^2</translation>
    </message>
    <message>
        <source>Torus: (Sqrt(x^2+y^2)-2)^2+z^2=0.49</source>
        <translation>Toro: (Sqrt(x^2+y^2)-2)^2+z^2=0.49</translation>
    </message>
    <message>
        <source>Tanglecube: x^4-5x^2+y^4-5y^2+z^4-5z^2+a=0 (try a=11.8, 10, 15)</source>
        <translation>Tanglecube: x^4-5x^2+y^4-5y^2+z^4-5z^2+a=0 (pruebe a=11.8, 10, 15)</translation>
    </message>
    <message>
        <source>This kind of graph has no tangent plane.</source>
        <translation>Este tipo de gráfica no tiene plano tangente.</translation>
    </message>
    <message>
        <source>The formula has no value at this point.</source>
        <translation>La fórmula no tiene valor en este punto.</translation>
    </message>
    <message>
        <source>The formula has no value right next to this point: no tangent plane there.</source>
        <translation>La fórmula no tiene valor justo al lado de este punto: ahí no hay plano tangente.</translation>
    </message>
    <message>
        <source>The surface is too steep at this point: no tangent plane there.</source>
        <translation>La superficie es demasiado empinada en este punto: ahí no hay plano tangente.</translation>
    </message>
    <message>
        <source>The surface has no normal at this point (it is pinched there): no tangent plane.</source>
        <translation>La superficie no tiene vector normal en este punto (ahí está estrangulada): no hay plano tangente.</translation>
    </message>
    <message>
        <source>a frame is not of the movie&apos;s size</source>
        <translation>un fotograma no tiene el tamaño de la película</translation>
    </message>
    <message>
        <source>cannot start the GIF: </source>
        <translation>no se puede empezar el GIF: </translation>
    </message>
    <message>
        <source>not an STL or OBJ file name</source>
        <translation>no es un nombre de archivo STL u OBJ</translation>
    </message>
    <message>
        <source>not a GIF, MP4 or WebM file name</source>
        <translation>no es un nombre de archivo GIF, MP4 o WebM</translation>
    </message>
    <message>
        <source>there are no frames</source>
        <translation>no hay fotogramas</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>no hay ninguna imagen que guardar</translation>
    </message>
    <message>
        <source>the picture could not be encoded as %1</source>
        <translation>la imagen no se pudo codificar como %1</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>la imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>the name has no picture extension</source>
        <translation>el nombre no tiene extensión de imagen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file does not hold a whole %1 picture</source>
        <translation>el archivo no contiene una imagen %1 completa</translation>
    </message>
    <message>
        <source>the JPEG picture has %1 scans, more than the %2 a picture can have</source>
        <translation>la imagen JPEG tiene %1 barridos, más de los %2 que puede tener una imagen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>the name is not valid in the file system&apos;s encoding</source>
        <translation>el nombre no es válido en la codificación del sistema de archivos</translation>
    </message>
    <message>
        <source>not all of it could be written (a full disk or a file-size limit)</source>
        <translation>no se pudo escribir todo (disco lleno o límite de tamaño de archivo)</translation>
    </message>
    <message>
        <source>the name ends in neither .pdf nor .svg</source>
        <translation>el nombre no termina ni en .pdf ni en .svg</translation>
    </message>
    <message>
        <source>there is no picture to export</source>
        <translation>no hay ninguna imagen que exportar</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>la imagen no se pudo dibujar</translation>
    </message>
    <message>
        <source>no H.264 encoder is installed</source>
        <translation>no hay ningún codificador H.264 instalado</translation>
    </message>
    <message>
        <source>no VP9 encoder is installed</source>
        <translation>no hay ningún codificador VP9 instalado</translation>
    </message>
    <message>
        <source>cannot start the container</source>
        <translation>no se puede empezar el contenedor</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>cannot start the encoder</source>
        <translation>no se puede iniciar el codificador</translation>
    </message>
    <message>
        <source>cannot set the stream up</source>
        <translation>no se puede preparar el flujo</translation>
    </message>
    <message>
        <source>cannot write the header</source>
        <translation>no se puede escribir la cabecera</translation>
    </message>
    <message>
        <source>cannot convert the colours</source>
        <translation>no se pueden convertir los colores</translation>
    </message>
    <message>
        <source>cannot encode a frame</source>
        <translation>no se puede codificar un fotograma</translation>
    </message>
    <message>
        <source>cannot encode the last frames</source>
        <translation>no se pueden codificar los últimos fotogramas</translation>
    </message>
    <message>
        <source>cannot finish the file</source>
        <translation>no se puede terminar el archivo</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Min x=</source>
        <translation>Mín x=</translation>
    </message>
    <message>
        <source>Max x=</source>
        <translation>Máx x=</translation>
    </message>
    <message>
        <source>Min y=</source>
        <translation>Mín y=</translation>
    </message>
    <message>
        <source>Max y=</source>
        <translation>Máx y=</translation>
    </message>
    <message>
        <source>Min z=</source>
        <translation>Mín z=</translation>
    </message>
    <message>
        <source>Max z=</source>
        <translation>Máx z=</translation>
    </message>
    <message>
        <source>Numbered axes</source>
        <translation>Ejes numerados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Ejes</translation>
    </message>
    <message>
        <source>More Curves for better resolution</source>
        <translation>Más curvas para mayor resolución</translation>
    </message>
    <message>
        <source>X-Curves</source>
        <translation>Curvas X</translation>
    </message>
    <message>
        <source>Y-Curves</source>
        <translation>Curvas Y</translation>
    </message>
    <message>
        <source>Change Number of Curves</source>
        <translation>Cambiar el número de curvas</translation>
    </message>
    <message>
        <source>X-Curves </source>
        <translation>Curvas X </translation>
    </message>
    <message>
        <source>Y-Curves </source>
        <translation>Curvas Y </translation>
    </message>
    <message>
        <source>Grid Resolution</source>
        <translation>Resolución de la malla</translation>
    </message>
    <message>
        <source>More grid points for better resolution</source>
        <translation>Más puntos de malla para mayor resolución</translation>
    </message>
    <message>
        <source>Per axis </source>
        <translation>Por eje </translation>
    </message>
    <message>
        <source>Stepsize for t</source>
        <translation>Paso para t</translation>
    </message>
    <message>
        <source>For a smoother graph, reduce stepsize</source>
        <translation>Para una gráfica más suave, reduzca el paso</translation>
    </message>
    <message>
        <source>Graph Title</source>
        <translation>Título de la gráfica</translation>
    </message>
    <message>
        <source>Enter a Title</source>
        <translation>Introduzca un título</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White (Eraser)</source>
        <translation>Blanco (goma)</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>No grids</source>
        <translation>Sin malla</translation>
    </message>
    <message>
        <source>Above Color</source>
        <translation>Color de arriba</translation>
    </message>
    <message>
        <source>Under Color</source>
        <translation>Color de abajo</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Color de la malla</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>By Height...</source>
        <translation>Por altura...</translation>
    </message>
    <message>
        <source>Drawing Colors</source>
        <translation>Colores de dibujo</translation>
    </message>
    <message>
        <source>BackGround (Erase)</source>
        <translation>Fondo (borrar)</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <translation>Colores de línea</translation>
    </message>
    <message>
        <source>Axes Color</source>
        <translation>Color de ejes</translation>
    </message>
    <message>
        <source>TickMarks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>Color de letra</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Deawing Colors</source>
        <translation>Colores de dibujo</translation>
    </message>
    <message>
        <source>3D Contours</source>
        <translation>Curvas de nivel 3D</translation>
    </message>
    <message>
        <source>Number of Levels</source>
        <translation>Número de niveles</translation>
    </message>
    <message>
        <source>  Edit  Contour features</source>
        <translation>  Editar  curvas de nivel</translation>
    </message>
    <message>
        <source> Domain</source>
        <translation> Dominio</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source> Enter your Functions</source>
        <translation> Introduzca sus funciones</translation>
    </message>
    <message>
        <source>Show place</source>
        <translation>Ver lugar</translation>
    </message>
    <message>
        <source>Show the place where the formula fails</source>
        <translation>Mostrar el lugar donde falla la fórmula</translation>
    </message>
    <message>
        <source>Where the formula fails</source>
        <translation>Dónde falla la fórmula</translation>
    </message>
    <message>
        <source>Why the formula fails</source>
        <translation>Por qué falla la fórmula</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif *.GIF)</source>
        <translation>GIF animado (*.gif *.GIF)</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.MP4 *.webm *.WEBM)</source>
        <translation>Vídeo (*.mp4 *.MP4 *.webm *.WEBM)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Meshes (*.stl *.STL *.obj *.OBJ)</source>
        <translation>Mallas (*.stl *.STL *.obj *.OBJ)</translation>
    </message>
    <message>
        <source>Sorry, can only save a movie as GIF, MP4 or WebM</source>
        <translation>Lo siento, una película solo se puede guardar como GIF, MP4 o WebM</translation>
    </message>
    <message>
        <source>Writing the movie...</source>
        <translation>Escribiendo la película...</translation>
    </message>
    <message>
        <source>Writing the movie</source>
        <translation>Escribiendo la película</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>There is no movie to save: make one first with Movie &gt; Create.</source>
        <translation>No hay ninguna película que guardar: haga primero una con Película &gt; Crear.</translation>
    </message>
    <message>
        <source>A space curve has no surface to export as a mesh.</source>
        <translation>Una curva en el espacio no tiene superficie que exportar como malla.</translation>
    </message>
    <message>
        <source>Sorry, can only export a mesh as STL or OBJ</source>
        <translation>Lo siento, una malla solo se puede exportar como STL u OBJ</translation>
    </message>
    <message>
        <source>A formula failed: the surface has no mesh.</source>
        <translation>Una fórmula ha fallado: la superficie no tiene malla.</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)</source>
        <translation>Imágenes (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)</translation>
    </message>
    <message>
        <source>Vector pictures (*.pdf *.PDF *.svg *.SVG)</source>
        <translation>Imágenes vectoriales (*.pdf *.PDF *.svg *.SVG)</translation>
    </message>
    <message>
        <source>Picture Scale</source>
        <translation>Escala de la imagen</translation>
    </message>
    <message>
        <source>Draw the graph at</source>
        <translation>Dibujar la gráfica a</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Please open an image, before save</source>
        <translation>Abra una imagen antes de guardar</translation>
    </message>
    <message>
        <source>Sorry, can only save to Bitmaps<byte value="xd"/>JPEGs or PNGs </source>
        <translation>Lo siento, solo se puede guardar como mapa de bits,<byte value="xd"/>JPEG o PNG </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Sorry, can only export to PDF or SVG</source>
        <translation>Lo siento, solo se puede exportar a PDF o SVG</translation>
    </message>
    <message>
        <source>The graph holds too many drawing steps to export as vectors;<byte value="xd"/>clear the screen and draw it again.</source>
        <translation>La gráfica tiene demasiados pasos de dibujo para exportarla como vectores;<byte value="xd"/>borre la pantalla y vuelva a dibujarla.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Sorry, only Bitmaps, JPEGs<byte value="xd"/>or PNGs can be opened</source>
        <translation>Lo siento, solo se pueden abrir mapas de bits, JPEG<byte value="xd"/>o PNG</translation>
    </message>
    <message>
        <source>Cannot open the file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Sorry..not a bitmap</source>
        <translation>Lo siento..no es un mapa de bits</translation>
    </message>
    <message>
        <source>Cannot paste the picture: %1</source>
        <translation>No se puede pegar la imagen: %1</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>No se pudo imprimir la gráfica.</translation>
    </message>
    <message>
        <source>Printer SetUp is not available in Carbon for Apple</source>
        <translation>La configuración de impresora no está disponible en Carbon para Apple</translation>
    </message>
    <message>
        <source>Function Values</source>
        <translation>Valores de la función</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Como...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source> Function Values  %1</source>
        <translation> Valores de la función  %1</translation>
    </message>
    <message>
        <source>The listing could not be printed.</source>
        <translation>No se pudo imprimir la lista.</translation>
    </message>
    <message>
        <source>Vemlo graph files (*.vemlo)</source>
        <translation>Archivos de gráfica de Vemlo (*.vemlo)</translation>
    </message>
    <message>
        <source>The graph file %1 cannot be opened:
%2</source>
        <translation>No se puede abrir el archivo de gráfica %1:
%2</translation>
    </message>
    <message>
        <source>%1 holds entries that this version of Vemlo does not know: %2.
They are kept aside and written back when the graph is saved.</source>
        <translation>%1 contiene entradas que esta versión de Vemlo no conoce: %2.
Se guardan aparte y se vuelven a escribir cuando se guarda la gráfica.</translation>
    </message>
    <message>
        <source>The graph file %1 could not be written: %2
A file of that name was left as it was.</source>
        <translation>No se pudo escribir el archivo de gráfica %1: %2
Un archivo con ese nombre se dejó como estaba.</translation>
    </message>
    <message>
        <source>The graph has unsaved changes. Save them in a graph file?</source>
        <translation>La gráfica tiene cambios sin guardar. ¿Guardarlos en un archivo de gráfica?</translation>
    </message>
    <message>
        <source>The graph has changed since %1 was saved. Save the changes?</source>
        <translation>La gráfica ha cambiado desde que se guardó %1. ¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Vemlo ended while a graph had unsaved changes%1. Restore that graph?</source>
        <translation>Vemlo se cerró mientras una gráfica tenía cambios sin guardar%1. ¿Restaurar esa gráfica?</translation>
    </message>
    <message>
        <source>Color by height</source>
        <translation>Colorear por altura</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Escala</translation>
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
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Drawn heights</source>
        <translation>Alturas dibujadas</translation>
    </message>
    <message>
        <source>Window box z</source>
        <translation>z de la caja de la ventana</translation>
    </message>
    <message>
        <source>Color bar</source>
        <translation>Barra de colores</translation>
    </message>
    <message>
        <source>Color by Height</source>
        <translation>Colorear por altura</translation>
    </message>
    <message>
        <source>Start line at</source>
        <translation>El segmento empieza en</translation>
    </message>
    <message>
        <source>End line at</source>
        <translation>El segmento termina en</translation>
    </message>
    <message>
        <source> Draw a Line</source>
        <translation> Dibujar un segmento</translation>
    </message>
    <message>
        <source>Scale to a size in millimetres</source>
        <translation>Escalar a un tamaño en milímetros</translation>
    </message>
    <message>
        <source>Largest side (mm):</source>
        <translation>Lado mayor (mm):</translation>
    </message>
    <message>
        <source>Make a solid for a 3-D printer</source>
        <translation>Hacer un sólido para impresora 3D</translation>
    </message>
    <message>
        <source>Thicken the surface</source>
        <translation>Engrosar la superficie</translation>
    </message>
    <message>
        <source>Put it on a flat base</source>
        <translation>Ponerla sobre una base plana</translation>
    </message>
    <message>
        <source>Thickness (mm):</source>
        <translation>Grosor (mm):</translation>
    </message>
    <message>
        <source>Largest side in millimetres</source>
        <translation>Lado mayor en milímetros</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Export Surface Mesh</source>
        <translation>Exportar malla de la superficie</translation>
    </message>
    <message>
        <source>  Export Surface Mesh</source>
        <translation>  Exportar malla de la superficie</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Building Frames</source>
        <translation>Creando fotogramas</translation>
    </message>
    <message>
        <source>Movie Created..Click on Movie/Play</source>
        <translation>Película creada..Haga clic en Película/Reproducir</translation>
    </message>
    <message>
        <source>Stop Movie</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel Draw</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Frames a second?</source>
        <translation>¿Fotogramas por segundo?</translation>
    </message>
    <message>
        <source>(1 to 50)</source>
        <translation>(1 a 50)</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Save Movie As</source>
        <translation>Guardar película como</translation>
    </message>
    <message>
        <source>  Save Movie As</source>
        <translation>  Guardar película como</translation>
    </message>
    <message>
        <source>How many Frames?</source>
        <translation>¿Cuántos fotogramas?</translation>
    </message>
    <message>
        <source>(up to 32)</source>
        <translation>(hasta 32)</translation>
    </message>
    <message>
        <source>Rotation Speed</source>
        <translation>Velocidad de giro</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>La más rápida</translation>
    </message>
    <message>
        <source>  Edit Movie Features</source>
        <translation>  Editar la película</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En bucle</translation>
    </message>
    <message>
        <source>Back and Forth</source>
        <translation>Ida y vuelta</translation>
    </message>
    <message>
        <source>Parameter Sliders</source>
        <translation>Deslizadores de parámetros</translation>
    </message>
    <message>
        <source>Parameter sliders</source>
        <translation>Deslizadores de parámetros</translation>
    </message>
    <message>
        <source>The formulas use none of the parameters a to f.</source>
        <translation>Las fórmulas no usan ninguno de los parámetros a a f.</translation>
    </message>
    <message>
        <source>Slider of parameter %1</source>
        <translation>Deslizador del parámetro %1</translation>
    </message>
    <message>
        <source>%1 of parameter %2</source>
        <translation>%1 del parámetro %2</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>Inicio del rango</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>Fin del rango</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Steps a second</source>
        <translation>Pasos por segundo</translation>
    </message>
    <message>
        <source>Play parameter %1</source>
        <translation>Reproducir el parámetro %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>End of play of parameter %1</source>
        <translation>Final de la reproducción del parámetro %1</translation>
    </message>
    <message>
        <source>Save a movie of parameter %1</source>
        <translation>Guardar una película del parámetro %1</translation>
    </message>
    <message>
        <source>Movie...</source>
        <translation>Película...</translation>
    </message>
    <message>
        <source>Saves the graph as the parameter plays through its range, as GIF or video</source>
        <translation>Guarda la gráfica mientras el parámetro recorre su rango, como GIF o vídeo</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>step</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>pasos/s</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enter a Point on</source>
        <translation>Introduzca un punto</translation>
    </message>
    <message>
        <source>the Plane</source>
        <translation>del plano</translation>
    </message>
    <message>
        <source>Enter components of </source>
        <translation>Introduzca las componentes </translation>
    </message>
    <message>
        <source>a Normal vector</source>
        <translation>de un vector normal</translation>
    </message>
    <message>
        <source>Change Plane Size</source>
        <translation>Cambiar el tamaño del plano</translation>
    </message>
    <message>
        <source>MinX = </source>
        <translation>MínX = </translation>
    </message>
    <message>
        <source>MaxX = </source>
        <translation>MáxX = </translation>
    </message>
    <message>
        <source>MinY = </source>
        <translation>MínY = </translation>
    </message>
    <message>
        <source>MaxY = </source>
        <translation>MáxY = </translation>
    </message>
    <message>
        <source>Tangent at a Point</source>
        <translation>Tangente en un punto</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Fill the point and the normal with the tangent plane at this point</source>
        <translation>Rellenar el punto y la normal con el plano tangente en este punto</translation>
    </message>
    <message>
        <source>  Tangent Plane Info</source>
        <translation>  Datos del plano</translation>
    </message>
    <message>
        <source>Enter the point of the domain as two numbers.</source>
        <translation>Introduzca el punto del dominio como dos números.</translation>
    </message>
    <message>
        <source>Tangent Plane</source>
        <translation>Plano tangente</translation>
    </message>
    <message>
        <source>Fit the axes to the graph at every Draw</source>
        <translation>Ajustar los ejes a la gráfica al dibujar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>  Select a Function, </source>
        <translation>  Elija una función, </translation>
    </message>
    <message>
        <source>    Click on Draw</source>
        <translation>    Haga clic en Dibujar</translation>
    </message>
    <message>
        <source>Surface Samples</source>
        <translation>Superficies de ejemplo</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Girar hacia arriba</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Girar hacia abajo</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Turns the view of the graph by 10 degrees</source>
        <translation>Gira la vista de la gráfica 10 grados</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Type a number or a formula</source>
        <translation>Escriba un número o una fórmula</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Cambiado: %1</translation>
    </message>
    <message>
        <source>Vemlo Help</source>
        <translation>Ayuda de Vemlo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>The preferences could not be saved; they hold until the program ends.</source>
        <translation>No se pudieron guardar las preferencias; valen hasta que termine el programa.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enter Theta and Phi in Degrees</source>
        <translation>Introduzca theta y phi en grados</translation>
    </message>
    <message>
        <source>Phi =</source>
        <translation>Phi =</translation>
    </message>
    <message>
        <source>Rho is the distance from the eye to the surface</source>
        <translation>Rho es la distancia del ojo a la superficie</translation>
    </message>
    <message>
        <source>Rho =</source>
        <translation>Rho =</translation>
    </message>
    <message>
        <source>  Eye Position in Sperical Coordinates</source>
        <translation>  Posición del ojo en coordenadas esféricas</translation>
    </message>
    <message>
        <source>Contour Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>menos infinito</translation>
    </message>
    <message>
        <source>The surface z = %1 in rectangular coordinates, over %2 and %3.</source>
        <translation>La superficie z = %1 en coordenadas cartesianas, sobre %2 y %3.</translation>
    </message>
    <message>
        <source>The surface z = %1 in cylindrical coordinates, over %2 and %3 radians.</source>
        <translation>La superficie z = %1 en coordenadas cilíndricas, sobre %2 y %3 radianes.</translation>
    </message>
    <message>
        <source>the angle t</source>
        <translation>el ángulo t</translation>
    </message>
    <message>
        <source>The space curve x = %1, y = %2, z = %3, for %4 in steps of %5.</source>
        <translation>La curva en el espacio x = %1, y = %2, z = %3, para %4 en pasos de %5.</translation>
    </message>
    <message>
        <source>The implicit surface %1 = 0, inside the window box, %2, %3 and %4.</source>
        <translation>La superficie implícita %1 = 0, dentro de la caja de la ventana, %2, %3 y %4.</translation>
    </message>
    <message>
        <source>The surface x = %1, y = %2, z = %3, over %4 and %5.</source>
        <translation>La superficie x = %1, y = %2, z = %3, sobre %4 y %5.</translation>
    </message>
    <message>
        <source>at x = %1, y = %2</source>
        <translation>en x = %1, y = %2</translation>
    </message>
    <message>
        <source>at r = %1, t = %2</source>
        <translation>en r = %1, t = %2</translation>
    </message>
    <message>
        <source>at t = %1, the point %2</source>
        <translation>en t = %1, el punto %2</translation>
    </message>
    <message>
        <source>at the point %1</source>
        <translation>en el punto %1</translation>
    </message>
    <message>
        <source>Nothing has been drawn yet.</source>
        <translation>Todavía no se ha dibujado nada.</translation>
    </message>
    <message>
        <source>No point of it has a finite height.</source>
        <translation>Ningún punto tiene una altura finita.</translation>
    </message>
    <message>
        <source>Its height z is %1 everywhere.</source>
        <translation>Su altura z es %1 en todas partes.</translation>
    </message>
    <message>
        <source>Its height z runs from %1, lowest %2, to %3, highest %4.</source>
        <translation>Su altura z va de %1, la más baja %2, a %3, la más alta %4.</translation>
    </message>
    <message>
        <source>It is seen from theta %1 degrees around the z axis and phi %2 degrees from it, at a distance of %3.</source>
        <translation>Se ve desde theta %1 grados alrededor del eje z y phi %2 grados desde él, a una distancia de %3.</translation>
    </message>
    <message>
        <source>A plane patch passes through %1 with normal %2.</source>
        <translation>Un trozo de plano pasa por %1 con normal %2.</translation>
    </message>
    <message>
        <source>A line runs from %1 to %2.</source>
        <translation>Un segmento va de %1 a %2.</translation>
    </message>
    <message>
        <source>A box is drawn around the window.</source>
        <translation>Hay una caja dibujada alrededor de la ventana.</translation>
    </message>
    <message>
        <source>No graph.</source>
        <translation>Ninguna gráfica.</translation>
    </message>
    <message>
        <source>Graph &quot;%1&quot;.</source>
        <translation>Gráfica «%1».</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Open &amp;Graph File...</source>
        <translation>Abrir a&amp;rchivo de gráfica...</translation>
    </message>
    <message>
        <source>Save Graph &amp;File</source>
        <translation>Guardar arc&amp;hivo de gráfica</translation>
    </message>
    <message>
        <source>Save Graph File &amp;As...</source>
        <translation>Guardar archivo de gráfica c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Recent Graph Files</source>
        <translation>Archivos de gráfica recie&amp;ntes</translation>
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
        <translation>            AYUDA DE VEMLO
=====================================================
Vemlo dibuja gráficas de funciones en el espacio. En
el menú de inicio elige uno de cuatro tipos de
gráfica:

 1. Superficies z=f(x,y) en coordenadas cartesianas.
 2. Superficies z=f(r,t) en coordenadas cilíndricas,
    donde t representa el ángulo theta.
 3. Curvas en el espacio x(t), y(t), z(t).
 4. Superficies de 2 parámetros x(u,v), y(u,v),
    z(u,v).

Una superficie se dibuja como una malla de pequeños
trozos. Los trozos se pintan del más lejano al más
cercano, así las partes cercanas de la superficie
tapan las lejanas. La cara de arriba y la de abajo
de una superficie tienen colores distintos, y cada
trozo se sombrea según el ángulo con que lo mira.

La posición de su ojo se da en coordenadas
esféricas: rho es su distancia al origen, theta su
ángulo alrededor del eje z medido desde el eje x, y
phi su ángulo hacia abajo desde el eje z positivo.
Theta y phi se introducen en grados. Cambiar rho
apenas afecta a la perspectiva; theta y phi deciden
lo que se ve.

Para empezar, elija un modo, elija Ejemplos en el
menú de la ventana de la gráfica, haga clic en uno
de los ejemplos y pulse el botón Dibujar. Cambie el
dominio con Editar &gt; Dominio si el ejemplo propone
uno.

=====================================================
1. INTRODUCIR SUS FUNCIONES
=====================================================
Elija .Función &gt; Introducir función y escriba la
fórmula, o las tres fórmulas en los modos 3 y 4,
como texto. Mayúsculas y minúsculas valen lo mismo.
Use x e y en el modo 1, r y t en el modo 2, t en el
modo 3, y u y v en el modo 4. Las letras a, b, c, d,
e y f son parámetros: dé sus valores con
Editar &gt; Parámetros.

Constantes reservadas:
----------------------
  p       representa pi = 3.14159...
  EXP(1)  da e = 2.71828...
Observe que la letra e es el parámetro e, no el
número e.

Operaciones aritméticas:
------------------------
  +  suma              -  resta
  *  multiplicación    /  división
  ^  potencia          ( ) agrupación
Todo producto necesita su asterisco: escriba 2*x,
no 2x.
Las potencias se agrupan desde la derecha:
2^3^2 = 2^9 = 512.
Un signo menos justo después de otro operador no
está permitido delante de una letra: escriba
2*(-x), no 2*-x.

Funciones incorporadas:
-----------------------
Cada función toma un argumento entre paréntesis.
  ^      potencia            x^3, 2^x, x^(1/3)
  Abs    valor absoluto      Abs(x-y)
  ATan   arcotangente        ATan(y/x)
  Sin    seno (radianes)     Sin(x*y)
  ASin   arcoseno            ASin(x/3)
  Cos    coseno (radianes)   Cos(Sqrt(x^2+y^2))
  ACos   arcocoseno          ACos(x/3)
  Tan    tangente (rad.)     Tan(x/2)
  ATan   tangente inversa,   ATan(x)+ATan(y)
         resultado en
         radianes
  Sinh   seno hiperbólico    Sinh(x)
  Cosh   coseno hiperbólico  Cosh(y)
  Exp    e elevado a         Exp(-x^2-y^2)
  Ln     logaritmo natural   Ln(1+x^2)
  Log    logaritmo base 10   Log(1+y^2)
  Sqr    cuadrado            Sqr(x*y) = (x*y)^2
  Sqrt   raíz cuadrada       Sqrt(9-x^2-y^2)
  Round  entero más          Round(x)
         cercano
  Trunc  parte entera,       Trunc(x)
         hacia cero
  Int    parte entera,       Int(y)
         hacia cero
  Un     escalón unidad: 1   Un(x)*x^2
         cuando el argumento
         es 0 o más, si no 0
  Cut    como Un, pero los   Cut(4-x^2-y^2)
         trozos donde el
         argumento es menor
         que 0 se omiten
Un número negativo elevado a una potencia debe tener
un número entero como exponente. Donde una función
no tiene valor (Sqrt de un número negativo, Ln de 0,
división entre 0) esa parte de la gráfica se omite,
y después del dibujo se le pide que revise sus
funciones.

Más ejemplos:
-------------
  Modo 1:  (2*x^2+3*y^2)*Exp(1-x^2-y^2)
           5*Sin(x*y)/(x*y)
           a*x^2+b*y^2
  Modo 2:  Sin(r)/r
           r^2*Cos(2*t)
  Modo 3:  x = Cos(t), y = Sin(t), z = t/5
  Modo 4:  x = Cos(u)*Sin(v), y = Sin(u)*Sin(v),
           z = Cos(v)   (una esfera)

=====================================================
2. OPCIONES DEL MENÚ PRINCIPAL
=====================================================
1. Coordenadas cartesianas:
---------------------------
Botón Dibujar: dibuja la gráfica de su función. Una
gráfica nueva se pinta encima de la anterior; use
antes Editar &gt; Borrar pantalla para una imagen
limpia.
Cancelar: detiene un dibujo que tarda
demasiado.
Archivo &gt; Listar valores de la función: lista los
valores del último dibujo; se pueden copiar,
guardar o imprimir.
Editar &gt; Parámetros: valores de a, b, c, d, e y f.
Editar &gt; Dominio: los rangos de x y de y.
Editar &gt; Curvas: el número de curvas de la malla en
cada dirección; más curvas dan una superficie más
fina.
Editar &gt; Colores: colores del dibujo, los ejes, las
marcas y las letras.
Editar &gt; Colores de la superficie: colores de la
cara de arriba, la de abajo y la malla, y el
sombreado activado o no.
Editar &gt; Título de la gráfica: un título sobre la
gráfica.
Editar &gt; Borrar pantalla: vacía el área de dibujo.
Ejes &gt; Cambiar ejes: la caja que lleva los ejes; la
gráfica se ajusta dentro de ella.
Ejes &gt; Dibujar ejes: vuelve a dibujar los ejes
encima.
Vista &gt; Cambiar vista: introduzca theta, phi y rho.
La brújula de flechas gira la superficie en pasos
de 10 grados: izquierda y derecha cambian theta,
arriba y abajo cambian phi. Las casillas muestran
los ángulos en grados.
Plano &gt; Dibujar / Editar: un plano por un punto con
una normal dada, por ejemplo un plano tangente.
Segmento &gt; Dibujar / Editar: un segmento entre dos
puntos.
Caja: haga clic una vez en Caja para marcar Dibujar
caja, y otra vez en Caja para dibujar la caja
alrededor de la gráfica.
Curvas de nivel &gt; Dibujar / Editar: curvas de nivel,
planas o a su altura, con una lista de los niveles.
Película &gt; Crear / Reproducir / Editar: la
superficie girando alrededor del eje z, fotograma a
fotograma.

ABRIR GRÁFICAS:
---------------
Archivo &gt; Abrir gráfica lee una imagen BMP, JPEG o
PNG en el área de dibujo. Puede dibujar encima.

GUARDAR GRÁFICAS
----------------
Archivo &gt; Guardar gráfica &gt; Guardar la gráfica
entera guarda la gráfica con su título, fórmulas y
valores de los parámetros. Guardar solo el interior
del rectángulo guarda solo el área de dibujo.
Termine el nombre del archivo en .bmp, .jpg o .png
para elegir el tipo de imagen. Editar &gt; Copiar
gráfica pone la gráfica en el portapapeles; Pegar
gráfica trae una imagen del portapapeles al área de
dibujo.

CAPTURAS DE PANTALLA EN EL MAC
------------------------------
Mayúsculas-Comando-4 le deja arrastrar un
rectángulo alrededor de la parte de la pantalla que
quiera; la imagen se guarda en el escritorio.
Mayúsculas-Comando-3 toma la pantalla entera.

2. Coordenadas cilíndricas:
---------------------------
Introduzca z como función de r y t, donde t es el
ángulo theta en radianes. El área de dibujo es
cuadrada, así los círculos siguen siendo círculos.
El menú funciona como en coordenadas cartesianas.

3. Curvas en el espacio:
------------------------
Introduzca x, y y z como funciones de t. Editar &gt;
Dominio fija el rango de t y Editar &gt; Paso el paso
en t; un paso más pequeño da una curva más suave.

4. Superficies de 2 parámetros:
-------------------------------
Introduzca x, y y z como funciones de u y v. Editar
&gt; Dominio fija los rangos de u y v, y Editar &gt;
Curvas el número de curvas de la malla en cada
dirección.
=====================================================
</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccion&amp;ar todo</translation>
    </message>
    <message>
        <source>&amp;Parameter Sliders</source>
        <translation>&amp;Deslizadores de parámetros</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;List Function Values</source>
        <translation>&amp;Listar valores de la función</translation>
    </message>
    <message>
        <source>&amp;Previous Functions</source>
        <translation>Funciones &amp;anteriores</translation>
    </message>
    <message>
        <source>&amp;Open Graph</source>
        <translation>Abrir &amp;gráfica</translation>
    </message>
    <message>
        <source>&amp;Save Graph</source>
        <translation>G&amp;uardar gráfica</translation>
    </message>
    <message>
        <source>Save &amp;Full Graph</source>
        <translation>Guardar la gráfica &amp;entera</translation>
    </message>
    <message>
        <source>Save Only &amp;Inside Rectangle</source>
        <translation>Guardar solo el &amp;interior del rectángulo</translation>
    </message>
    <message>
        <source>Export &amp;Vector Graph...</source>
        <translation>Exportar gráfica &amp;vectorial...</translation>
    </message>
    <message>
        <source>Save &amp;Movie As...</source>
        <translation>Guardar &amp;película como...</translation>
    </message>
    <message>
        <source>Export &amp;Surface Mesh...</source>
        <translation>Exportar &amp;malla de la superficie...</translation>
    </message>
    <message>
        <source>Save Graph at S&amp;cale...</source>
        <translation>Guardar la gráfica a es&amp;cala...</translation>
    </message>
    <message>
        <source>Pr&amp;int Graph</source>
        <translation>&amp;Imprimir gráfica</translation>
    </message>
    <message>
        <source>Printer Set&amp;Up</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>&amp;Copiar gráfica</translation>
    </message>
    <message>
        <source>&amp;Paste Graph</source>
        <translation>&amp;Pegar gráfica</translation>
    </message>
    <message>
        <source>Copy Graph &amp;Description</source>
        <translation>Copiar la descripció&amp;n de la gráfica</translation>
    </message>
    <message>
        <source>P&amp;arameters</source>
        <translation>P&amp;arámetros</translation>
    </message>
    <message>
        <source>D&amp;omain</source>
        <translation>D&amp;ominio</translation>
    </message>
    <message>
        <source>Cur&amp;ves</source>
        <translation>C&amp;urvas</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pa&amp;so</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>Co&amp;lores</translation>
    </message>
    <message>
        <source>Sur&amp;face Colors</source>
        <translation>Colores de la superf&amp;icie</translation>
    </message>
    <message>
        <source>&amp;Graph Title</source>
        <translation>&amp;Título de la gráfica</translation>
    </message>
    <message>
        <source>Clear &amp;Screen</source>
        <translation>&amp;Borrar pantalla</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>Pr&amp;eferencias...</translation>
    </message>
    <message>
        <source>.F&amp;unction</source>
        <translation>.F&amp;unción</translation>
    </message>
    <message>
        <source>&amp;Enter Function</source>
        <translation>&amp;Introducir función</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>E&amp;jes</translation>
    </message>
    <message>
        <source>&amp;Change Axes</source>
        <translation>&amp;Cambiar ejes</translation>
    </message>
    <message>
        <source>&amp;Draw Axes</source>
        <translation>&amp;Dibujar ejes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Change View</source>
        <translation>&amp;Cambiar vista</translation>
    </message>
    <message>
        <source>Color by &amp;Height...</source>
        <translation>Colorear por &amp;altura...</translation>
    </message>
    <message>
        <source>&amp;True Proportions</source>
        <translation>&amp;Proporciones reales</translation>
    </message>
    <message>
        <source>&amp;Exact Hidden Surfaces</source>
        <translation>Superficies ocultas &amp;exactas</translation>
    </message>
    <message>
        <source>Show &amp;Intersections</source>
        <translation>Mostrar &amp;intersecciones</translation>
    </message>
    <message>
        <source>&amp;Fit to Graph</source>
        <translation>A&amp;justar a la gráfica</translation>
    </message>
    <message>
        <source>&amp;Plane</source>
        <translation>&amp;Plano</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Dibujar</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>Se&amp;gmento</translation>
    </message>
    <message>
        <source>&amp;Box</source>
        <translation>&amp;Caja</translation>
    </message>
    <message>
        <source>&amp;Draw Box</source>
        <translation>&amp;Dibujar caja</translation>
    </message>
    <message>
        <source>&amp;Contours</source>
        <translation>Curvas de &amp;nivel</translation>
    </message>
    <message>
        <source>&amp;Movie</source>
        <translation>Pe&amp;lícula</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Samples</source>
        <translation>Ejemplo&amp;s</translation>
    </message>
    <message>
        <source>Vemlo&amp;Help</source>
        <translation>A&amp;yudaVemlo</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>The language changes when Vemlo starts again.</source>
        <translation>El idioma cambia cuando Vemlo se inicie de nuevo.</translation>
    </message>
    <message>
        <source>a number is expected</source>
        <translation>se espera un número</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 está fuera del rango (%2 a %3)</translation>
    </message>
    <message>
        <source>once, loop or backAndForth is expected</source>
        <translation>se espera once, loop o backAndForth</translation>
    </message>
    <message>
        <source>true or false is expected</source>
        <translation>se espera true o false</translation>
    </message>
    <message>
        <source>a colour &quot;#rrggbb&quot; is expected</source>
        <translation>se espera un color &quot;#rrggbb&quot;</translation>
    </message>
    <message>
        <source>a list of %1 colours is expected</source>
        <translation>se espera una lista de %1 colores</translation>
    </message>
    <message>
        <source>colour %1 is not &quot;#rrggbb&quot;</source>
        <translation>el color %1 no es &quot;#rrggbb&quot;</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>se espera un texto</translation>
    </message>
    <message>
        <source>the title is longer than 50 characters</source>
        <translation>el título tiene más de 50 caracteres</translation>
    </message>
    <message>
        <source>the formula is too long</source>
        <translation>la fórmula es demasiado larga</translation>
    </message>
    <message>
        <source>the formula &quot;%1&quot; does not read</source>
        <translation>la fórmula &quot;%1&quot; no se puede leer</translation>
    </message>
    <message>
        <source>viridis, cividis, diverging or grey is expected</source>
        <translation>se espera viridis, cividis, diverging o grey</translation>
    </message>
    <message>
        <source>drawn or box is expected</source>
        <translation>se espera drawn o box</translation>
    </message>
    <message>
        <source>a whole number is expected</source>
        <translation>se espera un número entero</translation>
    </message>
    <message>
        <source>key %1: %2</source>
        <translation>clave %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line 1: the file is not a Vemlo graph file</source>
        <translation>línea 1: el archivo no es un archivo de gráfica de Vemlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is expected: this is not a Vemlo graph file</source>
        <translation>se espera &quot;%1&quot;: esto no es un archivo de gráfica de Vemlo</translation>
    </message>
    <message>
        <source>a whole number from 1 is expected</source>
        <translation>se espera un número entero desde 1</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 or 5 is expected</source>
        <translation>se espera 1, 2, 3, 4 o 5</translation>
    </message>
    <message>
        <source>a group of entries { ... } is expected</source>
        <translation>se espera un grupo de entradas { ... }</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>The formula is nested too deeply; write it in simpler parts.</source>
        <translation>La fórmula está anidada demasiado; escríbala en partes más sencillas.</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>La fórmula está vacía.</translation>
    </message>
    <message>
        <source>Write a decimal point, not a comma: 0.5, not 0,5.</source>
        <translation>Escriba un punto decimal, no una coma: 0.5, no 0,5.</translation>
    </message>
    <message>
        <source>Write p for pi.</source>
        <translation>Escriba p para pi.</translation>
    </message>
    <message>
        <source>This ) has no ( before it.</source>
        <translation>Este ) no tiene ningún ( antes.</translation>
    </message>
    <message>
        <source>A ( is not closed: add a ).</source>
        <translation>Un ( no está cerrado: añada un ).</translation>
    </message>
    <message>
        <source>A function takes its argument in parentheses: Sin(x).</source>
        <translation>Una función toma su argumento entre paréntesis: Sin(x).</translation>
    </message>
    <message>
        <source>Write * between a number and what follows: 2*x, not 2x.</source>
        <translation>Escriba * entre un número y lo que sigue: 2*x, no 2x.</translation>
    </message>
    <message>
        <source>An operator (+ - * / ^) is missing here.</source>
        <translation>Aquí falta un operador (+ - * / ^).</translation>
    </message>
    <message>
        <source>The formula ends too early: a number or a letter is missing.</source>
        <translation>La fórmula termina demasiado pronto: falta un número o una letra.</translation>
    </message>
    <message>
        <source>A number or a letter is missing here.</source>
        <translation>Aquí falta un número o una letra.</translation>
    </message>
    <message>
        <source>Unknown function %1: the 19 functions are listed in VemloHelp.</source>
        <translation>Función desconocida %1: las 19 funciones están en la AyudaVemlo.</translation>
    </message>
    <message>
        <source>Unknown name %1: the letters are x y r t u v, a to f, and p for pi.</source>
        <translation>Nombre desconocido %1: las letras son x y r t u v, de a a f, y p para pi.</translation>
    </message>
    <message>
        <source>The character %1 has no meaning in a formula.</source>
        <translation>El carácter %1 no tiene significado en una fórmula.</translation>
    </message>
    <message>
        <source>at character %1: %2</source>
        <translation>en el carácter %1: %2</translation>
    </message>
    <message>
        <source>A clear outline around the control with the focus</source>
        <translation>Un contorno claro alrededor del control con el foco</translation>
    </message>
    <message>
        <source>Escape cancels and Enter confirms in every dialog</source>
        <translation>Esc cancela e Intro confirma en cada diálogo</translation>
    </message>
    <message>
        <source>High-contrast colours</source>
        <translation>Colores de alto contraste</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>saddle</source>
        <translation>punto de silla</translation>
    </message>
    <message>
        <source>Extracting the surface</source>
        <translation>Se calcula la superficie</translation>
    </message>
    <message>
        <source>Critical points</source>
        <translation>Puntos críticos</translation>
    </message>
    <message>
        <source>Critical Points</source>
        <translation>Puntos críticos</translation>
    </message>
    <message>
        <source>Critical points of the surface</source>
        <translation>Puntos críticos de la superficie</translation>
    </message>
    <message>
        <source>Note on the critical points</source>
        <translation>Nota sobre los puntos críticos</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>%1 found inside the domain.</source>
        <translation>%1 encontrados dentro del dominio.</translation>
    </message>
    <message>
        <source> %1 more where the surface is flat along some direction (a ridge, a ring) are not classified.</source>
        <translation> Otros %1 donde la superficie es plana en alguna dirección (una cresta, un anillo) no se clasifican.</translation>
    </message>
    <message>
        <source>&amp;Critical Points...</source>
        <translation>Puntos &amp;críticos...</translation>
    </message>
    <message>
        <source>Marks the maxima, minima and saddle points of the surface</source>
        <translation>Marca los máximos, mínimos y puntos de silla de la superficie</translation>
    </message>
    <message>
        <source>The function cannot be evaluated over its domain.</source>
        <translation>La función no se puede evaluar en su dominio.</translation>
    </message>
    <message>
        <source>The surface has no critical points inside its domain.</source>
        <translation>La superficie no tiene puntos críticos dentro de su dominio.</translation>
    </message>
    <message>
        <source> It is flat along some direction at %1 places (a ridge, a ring).</source>
        <translation> En %1 lugares es plana en alguna dirección (una cresta, un anillo).</translation>
    </message>
    <message>
        <source>Put the caret where a formula fails</source>
        <translation>Poner el cursor donde falla una fórmula</translation>
    </message>
    <message>
        <source>Drawing progress</source>
        <translation>Progreso del dibujo</translation>
    </message>
    <message>
        <source>a list of at most %1 graphs is expected</source>
        <translation>se espera una lista de como máximo %1 gráficas</translation>
    </message>
    <message>
        <source>graph %1: </source>
        <translation>gráfica %1: </translation>
    </message>
    <message>
        <source>{ &quot;visible&quot;: ..., &quot;current&quot;: ... } is expected</source>
        <translation>se espera { &quot;visible&quot;: ..., &quot;current&quot;: ... }</translation>
    </message>
    <message>
        <source>a graph { ... } is expected</source>
        <translation>se espera una gráfica { ... }</translation>
    </message>
    <message>
        <source>more than one graph is the current one</source>
        <translation>más de una gráfica es la actual</translation>
    </message>
    <message>
        <source>a graph of a scene holds no scene</source>
        <translation>una gráfica de una escena no contiene otra escena</translation>
    </message>
    <message>
        <source>Graphs in the Picture</source>
        <translation>Gráficas en la imagen</translation>
    </message>
    <message>
        <source>Graphs in the picture</source>
        <translation>Gráficas en la imagen</translation>
    </message>
    <message>
        <source>No graph is drawn. Draw adds the graph to the picture.</source>
        <translation>No hay ninguna gráfica dibujada. Dibujar añade la gráfica a la imagen.</translation>
    </message>
    <message>
        <source>&amp;Graphs in the Picture</source>
        <translation>&amp;Gráficas en la imagen</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Upper colour of %1</source>
        <translation>Color de la cara superior de %1</translation>
    </message>
    <message>
        <source>Under colour of %1</source>
        <translation>Color de la cara inferior de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
</TS>
