<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Numoras

This program calculates the numoras for 3 and 4 digit numbers. 

Under 3 digits condition, the numbers with less than 3 digits are treated as 3 digit 
numbers, and the empty space at higher position(s) are treated as zeros. For 
instance, the number 8 is treated as 008. There are %1 starting values for 3
digit numbers

Similarly, under 4 digit condition, the numbers with less than 4 digist are treated 
as 4 digit numbers. For instance, the number 75 is treated as 0075.  There are
%2 starting values for 4 digit numbers.

Actually, during the calculation of numoras, the original 3 or 4 digit 
numbers may generate intermmediate numbers with less digits, but they are still 
treated as 3 or 4 digit numbers.  

</source>
        <translation>Numoras

Este programa calcula la rutina de Kaprekar de los números de 3 y 4 cifras.

Con 3 cifras, los números de menos de 3 cifras se tratan como números de 3 cifras: las posiciones vacías de la izquierda cuentan como ceros. Por ejemplo, el número 8 se trata como 008. Hay %1 valores iniciales para los números de 3 cifras.

Del mismo modo, con 4 cifras, los números de menos de 4 cifras se tratan como números de 4 cifras. Por ejemplo, el número 75 se trata como 0075. Hay %2 valores iniciales para los números de 4 cifras.

Durante el cálculo, los números iniciales de 3 o 4 cifras pueden dar resultados intermedios con menos cifras; también estos se tratan como números de 3 o 4 cifras.

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 simétricos, %2 casi simétricos, %3 sin explicar</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%1 de %2 siguen la duplicación</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>Comprobado en las bases %1 (%2 bases): %3 lo cumplen; excepciones: %4.</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>Cuatro cifras, bases B = 2 (mod 4) desde 10 cuya mitad está en el rango: el censo de la base B es el de la base B/2.</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>Cuatro cifras, bases desde 3: como mucho un punto fijo distinto de 0.</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>Tres cifras: un atractor distinto de 0 recibe todo valor inicial que no sea un número de cifras iguales: un punto fijo en las bases pares y un ciclo de 2 en las impares.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>Cuatro cifras, bases impares mayores que 3: cada ciclo salvo el del 0 mide lo que la órbita de su par de restos al duplicar, y los ciclos son los de duplicar en los pares no ordenados de clases distintas no nulas módulo ±1.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>Cuatro cifras, bases impares mayores que 5: el ciclo más largo mide lo que el menor m con 2^m = ±1 (mod B).</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>Cuatro cifras, primos p mayores que 5: el ciclo más largo mide (p - 1)/2 exactamente cuando el menor m con 2^m = ±1 (mod p) es (p - 1)/2.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>Cuatro cifras, bases impares mayores que 3: el ciclo más largo mide como mucho (B - 1)/2, y solo lo alcanza si B es primo.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>Cuatro cifras, bases impares mayores que 3: todo valor inicial que no sea un número de cifras iguales está en su ciclo tras 4 pasos como mucho.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>Base %1, %2 cifras: %3 ciclos, el más largo de longitud %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1; un único atractor recibe todos los valores iniciales salvo los números de cifras iguales</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>Base %1, %2 cifras: buscando…</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>Base %1, %2 cifras: más allá del alcance de esta vista; numora --atlas cuenta más lejos</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>Atlas de todas las bases</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>Bases hacia abajo, cifras hacia la derecha: cada celda indica el número de ciclos (cuanto más intenso es su color, más ciclos hay); • marca un único atractor que recibe todos los valores iniciales salvo los números de cifras iguales. Elige una celda para explorar su rutina.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>Encontradas todas las rutinas al alcance: %1.</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>Buscando los ciclos: %1 de %2 rutinas.</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 no es un tramo de un estudio; guarda los tramos en una carpeta propia.</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 está dañado; su tramo se cuenta de nuevo.</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 es un tramo de otro estudio; guarda cada estudio en una carpeta propia.</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 contiene el tramo %2 con el nombre del tramo %3; guarda cada tramo con su propio nombre.</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1: no se pudo leer ningún código QR.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1: %n código QR encontrado; leídos: %2.</numerusform>
            <numerusform>%1: %n códigos QR encontrados; leídos: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1: %n código QR encontrado; leídos: %2; no se pudieron leer: %3.</numerusform>
            <numerusform>%1: %n códigos QR encontrados; leídos: %2; no se pudieron leer: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1: el archivo es demasiado grande para leerlo: %2 MB, y se leen como máximo %3 MB.</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1: la imagen es demasiado grande para leerla: %2 × %3 píxeles, y se leen como máximo %4 megapíxeles y %5 píxeles por lado.</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1: la imagen está dañada o incompleta y no se puede leer.</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1: el archivo no es una imagen.</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 no es un archivo de clase de Numora.</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 está dañado: su nombre o sus códigos no son textos como los escribe Numora.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 se guardó con una versión más reciente de Numora: actualiza Numora para abrirlo.</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 contiene %2 códigos: un archivo de clase contiene como máximo %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 es demasiado grande para un archivo de clase: un archivo de clase ocupa como máximo %2 MB.</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 está dañado: termina antes de tiempo, como un archivo cortado al copiarlo.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 está dañado: no se puede leer a partir del byte %2.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>¿Eliminar de este navegador la clase «%1» y su %n código? No se puede deshacer.</numerusform>
            <numerusform>¿Eliminar de este navegador la clase «%1» y sus %n códigos? No se puede deshacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1 de %2 cifras, semilla %3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1 en base %2 de %3 cifras, semilla %4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>Ejercicios terminados (de %1)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Pasos bien a la primera</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Example: pupil</source>
        <translation>Ejemplo: alumno</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>Lo que dijo «Práctica»</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>Alumnos con algún error</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise</source>
        <comment>%n exercises</comment>
        <translation>
            <numerusform>%n ejercicio</numerusform>
            <numerusform>%n ejercicios</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3 steps</source>
        <translation>%1, de %2 a %3 pasos</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>El código del alumno n.º %1 queda fuera del informe: su trabajo no se puede reconstruir.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>Alumno n.º %1: este código es de otra hoja de ejercicios (%2); la clase trabaja con %3.</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>Alumno n.º %1: este código ya se ha añadido.</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>Alumno n.º %1: este código es un trabajo anterior al que ya está en la clase, que lo continúa.</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>El alumno n.º %1 ya había entregado otro trabajo: se guardan y se marcan los dos códigos, y cuenta este, el más reciente.</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>Alumno n.º %1: sustituido por una entrega posterior, %2 de %3 terminados.</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>Alumno n.º %1 añadido: %2 de %3 terminados.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>handed in twice: this code counts</source>
        <translation>entregado dos veces: cuenta este código</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>entregado dos veces: cuenta en su lugar un código posterior</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Alumnos que lo cometieron</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>Errores de esos alumnos</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Pasos necesarios</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>Alumnos que lo terminaron</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>Clase sin nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Variantes</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Read QR codes</source>
        <translation>Leer códigos QR</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Abrir una clase</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Clase de Numora (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>Los códigos de esta clase no están en ningún archivo. ¿Cerrarla y perderlos?</translation>
    </message>
    <message>
        <source>&amp;Codes</source>
        <translation>&amp;Códigos</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes, one a line, typed or pasted; Ctrl+Enter adds them</source>
        <translation>Los códigos de entrega de los alumnos, uno por línea, escritos o pegados; Ctrl+Intro los añade</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>Leer códigos QR…</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>Leer códigos de entrega de imágenes de sus códigos QR: fotos o capturas de pantalla</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>Errores en toda la clase</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>Ejercicios con más errores</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>Abrir clase…</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>Guardar clase…</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>Guardar el informe…</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>Como CSV para el cuaderno de calificaciones, o como libro de cálculo</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>Imprimir el informe…</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>Códigos añadidos: %1.</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>La clase trabaja con %1.</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>Aún no hay códigos: el primer código válido fija la serie de la clase.</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Clase: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Clase de Numora (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Archivo de Microsoft Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>Valores iniciales por variante</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>Guardados, sin leer</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>Códigos del archivo de clase que esta versión de Numora no puede leer: se guardan tal cual en el archivo hasta que los quites</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>Quitar el código elegido de la clase y de su archivo</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>Compartir esta clase en la red…</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>Los alumnos abren una dirección en sus propios dispositivos y su trabajo aparece aquí mientras lo hacen</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>Ejercicio %1: su error %2 no puede haberse producido en este ejercicio.</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>Ejercicio %1: su error %2 indica el paso %3; el ejercicio tiene %4.</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>El ejercicio %1 indica un error en la columna %2; sus números tienen %3 cifras.</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>El ejercicio %1 nombra la cifra %2, que la base %3 no tiene.</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>El ejercicio %1 indica %2 pasos; tiene %3.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>El ejercicio %1 figura como «Listo» tras %2 de sus %3 pasos.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>El ejercicio %1 figura como terminado, pero nunca se pulsó «Listo».</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>Este código indica una hoja que Numora no puede generar: %1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>Este código indica %1 ejercicios; su hoja tiene %2.</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>El ejercicio %1 se empezó antes de terminar el ejercicio %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>Con cuatro cifras, el atlas llega hasta la base %1, no %2.</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>Con --atlas: comprobar base a base las afirmaciones sobre tres y cuatro cifras, e imprimir cada una con las bases comprobadas y todas las excepciones.</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>Con --atlas: añadir el preperiodo de cada rutina de tres y cuatro cifras (los pasos que como mucho necesita un valor inicial para llegar a su ciclo) y, para cuatro cifras, las etiquetas de sus ciclos: en las bases impares cuántos siguen la duplicación de pares de restos, en las pares cuántos son simétricos, casi simétricos o sin explicar.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>Tabula la rutina de Kaprekar para números de tres y cuatro cifras.
Sin opciones, abre la ventana con la tabla de cuatro cifras.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>Escribe la tabla en el libro de cálculo &lt;file&gt; (.xlsx) y termina, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>Estudia exactamente la rutina de --base y --digits: sus ciclos, cuántos valores iniciales acaban en cada uno y cuántos pasos necesitan. Muestra un informe y termina.</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>Muestra el camino de &lt;value&gt; (en las cifras de la base) hasta su ciclo, una resta por línea, y termina.</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>Escribe la tabla en el archivo PDF &lt;file&gt; y termina, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>Con --worksheet: el número de ejercicios, de %1 a %2 (por omisión %3).</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>Con --worksheet: la semilla de la que se sacan los valores iniciales; la misma semilla da la misma hoja (por omisión: una nueva, impresa en la hoja).</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>Con --worksheet: sin las soluciones.</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>Con --worksheet: las variantes 1 a n en un solo archivo, una hoja por variante y todas las soluciones al final; para una plataforma de cuestionarios, una categoría por variante. Con --host-class: cada alumno la suya según su número.</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base debe ser de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits debe ser un número entero, no «%1».</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey y --path van por separado.</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save va sin --survey ni --path.</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1 va sin --save, --survey ni --path.</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf y --worksheet van por separado.</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant y --variants van por separado.</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 solo va con --worksheet.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count debe ser de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed debe ser un número entero, no «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits debe ser %1, no «%2».</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora: %1 Véase «numora --help».
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>Busca todos los ciclos de la rutina de --base y --digits, mucho más allá de los límites del estudio, sin contar los valores iniciales; --digits puede ser un intervalo como 5-100, para una tabla con una línea por cada número de cifras. Muestra un informe y termina.</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits debe ser un número entero o un intervalo como 5-100, no «%1».</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles solo va con --base, --digits y --json.</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json solo va con --survey o --cycles.</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>Con --survey: guarda cada tramo terminado del recuento en la carpeta &lt;dir&gt;, para que un estudio interrumpido y lanzado de nuevo con la misma carpeta siga donde se quedó.</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint solo va con --survey.</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>Escribe una hoja de ejercicios para una clase en &lt;file&gt;: un PDF, los ejercicios con las soluciones en páginas aparte; o, para un nombre terminado en .xml o .gift, los ejercicios y sus respuestas en Moodle XML o GIFT para una plataforma de cuestionarios.</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>Con --worksheet o --host-class: solo valores iniciales que necesiten ese número de pasos, p. ej. 5 o 5-7.</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>Con --worksheet: variante %1 a %2 de la hoja, para una clase: los mismos pasos, otros valores iniciales.</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps debe ser un número de pasos o un intervalo como 5-7, no «%1».</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 debe ser de %2 a %3, no «%4».</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>La tabla de los números de &lt;n&gt; cifras: %1 (por omisión %2). Con --survey, cualquier número de cifras dentro de los límites del estudio; con --path, hasta 1000; con --worksheet, de 2 a %3.</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>La base de --survey y --path: de %1 a %2 (por omisión 10); cifras 0-9, luego A-Z. Con --worksheet: de %1 a %3.</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base solo va con --survey, --path, --cycles o --worksheet.</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>Busca los ciclos de cada rutina de --bases y --digits, cada uno un número o un intervalo (por omisión: bases de 2 a 36, cada una hasta donde llega el atlas): una línea por rutina, con las longitudes de sus ciclos y si un único atractor recibe todos los valores iniciales salvo los números de cifras iguales. Muestra la tabla y termina.</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>Con --atlas: las bases, una o un intervalo como 2-36.</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>Con --atlas: mostrar CSV en lugar de la tabla.</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>Con --atlas: escribir además un archivo b al estilo de la OEIS por cada base y columna en la carpeta &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>Con --survey, --cycles o --atlas: mostrar JSON en lugar del informe.</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles necesita una carpeta.</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases debe ser una base de %1 a %2 o un intervalo como 2-36, no «%3».</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas solo va con --bases, --digits, --json, --csv, --bfiles, --theory y --claims.</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json y --csv van por separado.</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 solo va con --atlas.</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits «%1» va hacia atrás; escribe primero el número menor: %2-%3.</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>Escribe los ejercicios de la hoja en &lt;file&gt; como paquete SCORM para una plataforma de aprendizaje: Práctica, con la puntuación de cada alumno y cada paso en su libro de calificaciones. Acepta las opciones de --worksheet.</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>Con --scorm: 1.2 (por omisión, la que toda plataforma reproduce) o 2004.</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>Con --scorm: el porcentaje de pasos bien a la primera que un alumno necesita para aprobar (por omisión: ninguno; completado al terminar).</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm, --worksheet y --pdf van por separado.</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 solo va con --scorm.</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version debe ser 1.2 o 2004, no «%1».</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass debe ser un porcentaje, de 0 a 100, no «%1».</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>Compartir una clase con los dispositivos de los alumnos en la red del aula, sin ventana, hasta que se detenga.</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>Con --host-class: el archivo de la clase en directo; si ya existe, se continúa desde él.</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>Con --host-class: el puerto; %1 si no se indica.</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>Con --host-class: la única dirección en la que se comparte; si no se indica, las direcciones de la red local.</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class necesita --class y un nombre de archivo.</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port debe ser de 1 a 65535, no «%1».</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind debe ser una dirección como 127.0.0.1, no «%1».</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>Con --host-class y --key: usar HTTPS con este certificado (PEM).</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>Con --host-class y --cert: la clave privada del certificado (PEM).</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class solo va con --class, --port, --bind, --cert, --key y las opciones de la hoja --base, --digits, --count, --seed, --steps y --variants.</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class, --port, --bind, --cert y --key solo van con --host-class.</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert y --key van juntos.</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Preperiod</source>
        <translation>Preperiodo</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Más largo</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>Sin cero a la izquierda</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1: longitud %2, con cero a la izquierda</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1: longitud %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>Ciclos: %1, elementos: %2, con cero a la izquierda: %3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>Atractor único</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Longitudes</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Longitudes: %1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>Longitudes halladas con %1 cifras: %2.</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>Ningún ciclo de longitud 6 con %1 cifras.</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>Un ciclo de longitud 6 aparece por primera vez con %1 cifras.</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>La longitud %1 aparece por primera vez con %n cifra</numerusform>
            <numerusform>La longitud %1 aparece por primera vez con %n cifras</numerusform>
        </translation>
    </message>
    <message>
        <source>Tuples</source>
        <translation>Tuplas</translation>
    </message>
    <message>
        <source>Periodic tuples</source>
        <translation>Tuplas periódicas</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>Lengths without a leading zero</source>
        <translation>Longitudes sin cero a la izquierda</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>Menor elemento de cada longitud</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>Longitudes sin cero a la izquierda: %1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>Menor elemento de cada longitud sin cero a la izquierda: %1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>Tuplas: %1, tuplas periódicas: %2, SHA-256: %3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>Sin cero a la izquierda, la longitud %1 aparece por primera vez con %n cifra</numerusform>
            <numerusform>Sin cero a la izquierda, la longitud %1 aparece por primera vez con %n cifras</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1, commit %2, en %3 procesos MPI, el %4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1, commit %2, con %3 hilos, el %4</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Orden: %1</translation>
    </message>
</context>
<context>
    <name>DemonstrateWindow</name>
    <message>
        <source>Demonstrate</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Valor inicial:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>What comes next?</source>
        <translation>¿Qué viene ahora?</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>Ocultar cada resultado hasta la siguiente tecla, para que la clase responda antes (N)</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Mostrar la rutina a una clase con el proyector, un paso parcial por tecla (F11: pantalla completa)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>Columna %1 desde la derecha: %2, menos el 1 que prestó, y se pide 1 a la columna siguiente: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>Columna %1 desde la derecha: %2 es menor que %3, así que se pide 1 a la columna siguiente: %4 − %3 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>Columna %1 desde la derecha: %2, menos el 1 que prestó, es %3: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>Columna %1 desde la derecha: %2 − %3 = %4.</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>Todas las cifras de %1 son iguales, así que la diferencia es 0 enseguida: elige un número con al menos dos cifras distintas.</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Empieza con %1.</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>Las cifras de %1 de la mayor a la menor: %2.</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>Y de la menor a la mayor: %1. Resta: %2 − %1.</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>La diferencia, %1, es el número siguiente.</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1: la rutina termina aquí, tras %2.</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 ya había salido: la rutina termina aquí, tras %2.</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   Pasos: %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>Tabla de la rutina de Kaprekar</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>La rutina de Kaprekar en una tabla para números de tres y cuatro cifras</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1: %2 valores iniciales, %3, como mucho %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>Estudiando %1 …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>No se puede estudiar: %1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 «Seguir» muestra el camino de cualquiera de sus números.</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>Sin mapa: muestra como mucho %1 valores iniciales.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1: %2 valores iniciales, %3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1 (ciclo de longitud %2)</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>y %1 más en la tabla</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1: no son valores iniciales de la tabla; van a 0</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>un valor inicial, p. ej. 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>Pasos: </translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>Atractores: </translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1: %2; los valores iniciales se cuentan hasta %3 cifras</translation>
    </message>
    <message numerus="yes">
        <source>%n attractor</source>
        <comment>%n attractors</comment>
        <translation>
            <numerusform>%n atractor</numerusform>
            <numerusform>%n atractores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 done</source>
        <translation>%1 %2 completado</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>Filas: las primeras cifras; columnas: %n cifra, la última. Haz clic en una casilla, o pulsa Intro sobre ella, para encontrarla.</numerusform>
            <numerusform>Filas: las primeras cifras; columnas: las %n últimas. Haz clic en una casilla, o pulsa Intro sobre ella, para encontrarla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>Filas: las primeras cifras; columnas: %n cifra, la última. Haz clic en una casilla, o pulsa Intro sobre ella, para seguirla.</numerusform>
            <numerusform>Filas: las primeras cifras; columnas: las %n últimas. Haz clic en una casilla, o pulsa Intro sobre ella, para seguirla.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExploreWindow</name>
    <message>
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>atractor</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Color según</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>Guardar el estudio como libro de cálculo (.xlsx)</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>Progreso del estudio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>Detener el estudio (Esc)</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Atractores</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Camino</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Cifras:</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>Color s&amp;egún:</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>&amp;Seguir:</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>Practicar esta rutina</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>Hacer esta rutina paso a paso, con cada paso comprobado: bases hasta 16, hasta 6 cifras</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>Mostrar la rutina a una clase con el proyector, un paso parcial por tecla, desde el número de «Seguir»</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>&amp;Atlas</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>Todas las bases y números de cifras de un vistazo: cuántos ciclos tiene cada rutina y dónde un único atractor recibe todos los valores iniciales</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>La entrada está fuera de rango</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>Entrada no válida: todas las cifras son iguales</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>Se ha encontrado el valor</translation>
    </message>
    <message>
        <source>The numora is </source>
        <translation>La constante de Kaprekar es </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Type or paste a hand-in code.</source>
        <translation>Escribe o pega un código de entrega.</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>Grupo %1: %2 no es un carácter de los códigos de entrega.</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>El grupo %1 no cuadra: uno de sus caracteres se escribió o se leyó mal.</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>El código termina demasiado pronto: falta un grupo.</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>Esto no es un código de entrega de Numora.</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>Este código lo hizo una versión más reciente de Numora: actualiza Numora para leerlo.</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>Tu número es un número entero del %1 al %2: el que te dio tu docente.</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>Esto es más largo que cualquier código de entrega.</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>La vista de clase admite como máximo %1 códigos a la vez: añádelos por partes.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>Las líneas %1 a %2 parecen un solo código repartido en varias líneas; leídas juntas: %3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>Este texto es demasiado largo para añadirlo de una vez (como máximo %1 MB): añade los códigos clase por clase.</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>Mapa de todos los valores iniciales</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 casillas, una por número</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1: le falta %2</translation>
    </message>
</context>
<context>
    <name>NumberInWords</name>
    <message>
        <source>no</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>one</source>
        <translation>una</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>Guardar la tabla como libro de cálculo (Ctrl+S)</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>Un mapa de todos los valores iniciales y de cuántos pasos necesitan, en cualquier base y con cualquier número de cifras</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>Acerca de Numora (F1)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Cifras:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>Copiar un enlace a lo que se muestra</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Acercar (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Alejar (-)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>Seguir:</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Ejercicios:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Color según:</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>Documento:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Practicar estos</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>La resta en columna</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>Esta serie se cambió en otra pestaña, así que esta pestaña ya no guarda su trabajo. Recarga la página para seguir con el trabajo de la otra pestaña.</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Ya hay una nueva versión de Numora.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>Leer códigos de entrega con la cámara (el permiso para usarla se pide solo al pulsar aquí)</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Dejar de escanear</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Lo que ve la cámara</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>Acerca a la cámara el código QR de cada alumno; cada código leído se añade.</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>No se puede usar la cámara aquí: %1 Los códigos se pueden seguir escribiendo, pegando o leyendo de imágenes.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>Para el cuaderno de calificaciones o una hoja de cálculo: una fila por alumno, los recuentos como números</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>Guardar como libro de cálculo</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>Guardar como Moodle XML</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>Guardar como GIFT</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>La rutina, un paso parcial por tecla: flecha derecha, espacio o Av Pág avanza; flecha izquierda o Re Pág retrocede</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>Pasos desde:</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>Pasos hasta:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>Variants 1 to %1</source>
        <translation>Variantes 1 a %1</translation>
    </message>
    <message>
        <source>Only starting values that need this many steps; empty: any</source>
        <translation>Solo valores iniciales que necesitan esos pasos; vacío: cualquiera</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>Descargar el archivo de la clase con todos sus códigos: se abre en otro ordenador, en la página o en el programa de escritorio</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>Eliminar clase…</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>Clases guardadas</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nombre de la clase</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>Clase del %1</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>Algo ha fallado dentro de la vista de la clase (%1). Los códigos guardados en este navegador están a salvo; la vista se ha reiniciado.</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>Este navegador no guarda los códigos: guarda el archivo de la clase (Guardar clase…) antes de cerrar la página, para no perder ningún código.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>La clase «%1» está abierta. Códigos que contiene: %2.</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>La plataforma de aprendizaje no aceptó tu última respuesta. Se guarda aquí y se envía de nuevo con la siguiente.</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>No se encontró ninguna plataforma de aprendizaje, así que tu trabajo se queda en este navegador.</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>Guardar para SCORM 1.2</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>Guardar para SCORM 2004</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>Escribe tu número y pulsa Intro: así tu docente ve tu trabajo mientras lo haces.</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>Tu docente ve tu trabajo mientras lo haces.</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>Pendientes de enviar: %1. Numora los envía cuando vuelva la red; sigue trabajando.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Nota para aprobar:</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>Escribe primero tu número: tus ejercicios dependen de él.</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>Unirse a la clase</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>La palabra de la clase en la pizarra:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>Esa no es la palabra de la clase: mira la pizarra y vuelve a escribirla.</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Demasiadas palabras equivocadas: espera un minuto y vuelve a escribir la palabra.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>El ordenador de tu docente no responde: comprueba la red y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>Un valor inicial necesita al menos una cifra.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 no es un número en base %2: %3 no es una cifra de la base %2.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 no es un número en base %2: un carácter no es una cifra de la base %2.</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 tiene %2 cifras; %3 admite como mucho %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>The routine ended at %1: press Done and count the steps.</source>
        <translation>La rutina terminó en %1: pulsa «Listo» y cuenta los pasos.</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 volvió a salir, así que la rutina terminó ahí: pulsa «Listo» y cuenta los pasos.</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>Todavía no: sigue hasta que la diferencia sea %1.</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>Todavía no: sigue hasta que vuelva a salir un número de este ejercicio.</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>Escribe cuántos pasos hicieron falta, con un número entero.</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>%1 no: cuenta las restas hasta el primer %2.</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>%1 no: cuenta los pasos hasta que los números lleguen a su ciclo.</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>Ejercicios terminados: %1 de %2. Pasos bien a la primera: %3 de %4. Pistas: %5. Semilla: %6.</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>un paso después del final</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>«Listo» antes de tiempo</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>los pasos necesarios mal contados</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>los pasos necesarios no escritos como número</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>un carácter que no es una cifra</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>un cero a la izquierda omitido</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>una cifra de más</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>una cifra que falta</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>una cifra escrita demasiadas veces</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>cifras desordenadas</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>un préstamo sin descontar</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>un préstamo descontado dos veces</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>un 1 descontado sin haberlo prestado</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>la cifra menor restada de la mayor</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>una columna de la diferencia mal calculada</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>Ejercicio %1: %2.</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>Ejercicio %1, paso %2: %3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>Ejercicio %1: pasos necesarios</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>Esta serie no está terminada. ¿Cerrarla y perder lo hecho?</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>Ejercicios nuevos</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>Sacar ejercicios nuevos con una semilla nueva</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>Cifras, de mayor a menor</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>Cifras, de menor a mayor</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Mostrar una pista</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Pasos necesarios:</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Pasos necesarios</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>Ejercicio %1 de %2: empieza con %3</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>De mayor a menor</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>De menor a mayor</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>¡Bien! Aquí tienes el siguiente ejercicio.</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>La rutina termina cuando vuelve a salir un número de este ejercicio: entonces pulsa «Listo».</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>Desde %1:</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Práctica: %1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>Imprimir el resumen…</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>Mostrar tu trabajo hasta ahora como un código para tu docente</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>Tu número:</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Tu número</translation>
    </message>
    <message>
        <source>Hand-in code</source>
        <translation>Código de entrega</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>A QR code of the same hand-in code, for your teacher&apos;s camera</source>
        <translation>Un código QR con el mismo código de entrega, para la cámara de tu docente</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>Enseña este código a tu docente o deja que lo escanee.</translation>
    </message>
    <message>
        <source>Hand-in code: %1</source>
        <translation>Código de entrega: %1</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>Kaprekar routine, %1 digits: %2 starting values</source>
        <translation>Rutina de Kaprekar, %1 cifras: %2 valores iniciales</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>Hoja de ejercicios de la rutina de Kaprekar, %1 cifras</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semilla %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>Hoja de ejercicios semilla %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>Hoja de ejercicios semilla %1 variante %2</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>Hoja de ejercicios semilla %1 variantes 1-%2</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  Empieza con %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>Soluciones (semilla %1)</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nombre: ______________________________    Fecha: ________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>variante %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>de %1 a %2 pasos</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>Soluciones (semilla %1, %2)</translation>
    </message>
    <message>
        <source>%1. %2:</source>
        <translation>%1. %2:</translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1;</source>
        <translation>%1;</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, base %1, %2 digits</source>
        <translation>Hoja de ejercicios de la rutina de Kaprekar, base %1, %2 cifras</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>La tabla</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>Una hoja de ejercicios</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Soluciones</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>&amp;Documento:</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Ejercicios:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>Se&amp;milla:</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>No se puede imprimir en %1</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>&amp;Practicar estos</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>Hacer estos ejercicios paso a paso, con cada paso comprobado</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>Guardar para un &amp;cuestionario…</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>Los ejercicios y sus respuestas en Moodle XML o GIFT, para la plataforma de cuestionarios del centro</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>Guardar para un cuestionario</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>GIFT (*.gift)</source>
        <translation>GIFT (*.gift)</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>Pasos desde</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>Pasos hasta</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>Otra hoja con los mismos pasos, para el compañero de al lado: la misma semilla y variante dan la misma hoja</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>Variantes &amp;1 a %1</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>Una hoja por cada variante, de la 1 a la elegida, en un solo documento, y todas las soluciones al final</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>Pasos &amp;hasta:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante:</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>Pas&amp;os desde:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base:</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>Ci&amp;fras:</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>Guardar para una plataforma de &amp;aprendizaje…</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>Práctica de estos ejercicios como paquete SCORM, con la puntuación de cada alumno y cada paso en el libro de calificaciones de la plataforma</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>Guardar para una plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>Paquete SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>Paquete SCORM 2004 (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>&amp;Nota para aprobar:</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>Nota para aprobar (porcentaje de pasos bien a la primera)</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>El porcentaje de pasos bien a la primera que un alumno necesita para aprobar, en el libro de calificaciones de la plataforma de aprendizaje; ninguna: completado al terminar</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>Empieza con %1.</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>Paso %1:</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Ejercicio %1</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Pasos necesarios:</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora: %1, %2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>Ejercicio %1, paso %2</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>Ejercicio %1, pasos necesarios</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>La base %1 llega hasta 3 cifras para sus ciclos, no 4.</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>Por encima de la base 36 los ciclos admiten 3 o 4 cifras, no %1.</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>La base debe ser de 2 a 36, no %1.</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>El número de cifras debe ser al menos 1, no %1.</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>Un camino tiene como mucho %1 cifras, no %2.</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>La base %1 llega hasta %2 cifras en el estudio, no %3.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>Base %1, %2 cifras</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>La base %1 llega hasta %2 cifras para sus ciclos, no %3.</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>Base %1, %n cifra</numerusform>
            <numerusform>Base %1, %n cifras</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>La base %1 llega hasta %2 cifras para un recuento de sus ciclos, no %3.</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>Práctica para una plataforma de aprendizaje no está instalada en %1: scripts/build-web.sh la construye allí.</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>La nota para aprobar debe ser un porcentaje entero de 0 a 100, no «%1».</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>Valores iniciales según los pasos necesarios</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>Escribe aquí la diferencia.</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>Escribe aquí las cifras de %1.</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 no es una cifra de la base %2.</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 no es una cifra.</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>Un espacio no es una cifra.</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>El signo menos no es una cifra.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>En la columna %1 desde la derecha, el 1 que prestó a la columna de su derecha se descontó dos veces.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>En la columna %1 desde la derecha, no se descontó el 1 que prestó a la columna de su derecha.</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Conserva todos los ceros: aquí los números tienen %1 cifras, contando los ceros a la izquierda.</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Sobran cifras: aquí los números tienen %1 cifras, contando los ceros a la izquierda.</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>Falta la cifra %1 de %2.</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 no tiene la cifra %2.</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>La cifra %1 aparece más veces que en %2.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>Son las cifras de %1, pero no de la mayor a la menor.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>Son las cifras de %1, pero no de la menor a la mayor.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>La columna %1 desde la derecha tiene 1 de más: no se descontó el 1 que prestó a la columna de su derecha.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>La columna %1 desde la derecha tiene 1 de menos: se descontó un 1 que no había prestado.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>En la columna %1 desde la derecha, %2 es menor que %3: pide 1 a la columna siguiente en lugar de restar %2 de %3.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>En la columna %1 desde la derecha, %2 menos el 1 que prestó es %3, menor que %4: pide 1 a la columna siguiente en lugar de restar %3 de %4.</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>La columna %1 desde la derecha está mal.</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1: %2 valores iniciales</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1: longitud %2, %3 (%4), como mucho %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Pasos necesarios:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>Como mucho %1; el primero que los necesita: %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>El paso %1 llega al punto fijo %2.</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>El paso %1 llega al ciclo %2 (longitud %3).</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>Atractor</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>Valores iniciales</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>Máximo de pasos</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n valor inicial</numerusform>
            <numerusform>%n valores iniciales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attractor:</source>
        <comment>%n attractors:</comment>
        <translation>
            <numerusform>%n atractor:</numerusform>
            <numerusform>%n atractores:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurveySheets</name>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Atractores</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Guardar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>Buscar el valor inicial del campo (Ctrl+F: al campo)</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>Un valor inicial que buscar, p. ej. 6174, o en hexadecimal tras $, p. ej. $3E7; pulsa Intro para buscarlo (Ctrl+F)</translation>
    </message>
    <message>
        <source>3 Digits</source>
        <translation>3 cifras</translation>
    </message>
    <message>
        <source>4 Digits</source>
        <translation>4 cifras</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>Imprimir la tabla o una hoja de ejercicios (Ctrl+P)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>Un mapa de todos los valores iniciales y de cuántos pasos necesita cada uno, en cualquier base y con cualquier número de cifras</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Acerca de (F1)</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Archivo de Microsoft Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>No se puede imprimir: %1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>Hacer la rutina paso a paso, con cada paso comprobado (F2)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>Los códigos de entrega de los alumnos y el informe de la clase</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Mostrar la rutina a una clase con el proyector, un paso parcial por tecla (F11: pantalla completa)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Start Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>Pasos necesarios</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>no se alcanza en %1</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>todas las cifras iguales</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>%1 se alcanza en el paso %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>Una hoja tiene de %1 a %2 ejercicios, no %3.</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>Ordena las cifras de mayor a menor y de menor a mayor, resta y repite con la diferencia. Conserva los ceros a la izquierda.</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>Una variante va de 1 a %1, no %2.</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>Con %1 cifras, los valores iniciales necesitan de 1 a %2 pasos: de %3 a %4 pasos no hay ninguno.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>Solo %1 valores iniciales necesitan de %2 a %3 pasos: menos que los %4 ejercicios pedidos.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>Solo %1 valores iniciales necesitan %2: menos que los %3 ejercicios pedidos.</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>En base %1 con %2 cifras, los valores iniciales necesitan de 1 a %3 pasos: de %4 a %5 pasos no hay ninguno.</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>Una hoja de ejercicios admite bases de 2 a %1 con 2 a %2 cifras, no la base %3 con %n cifra.</numerusform>
            <numerusform>Una hoja de ejercicios admite bases de 2 a %1 con 2 a %2 cifras, no la base %3 con %n cifras.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>el texto de la celda %1 no es UTF-8</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>no se pudo crear el libro de cálculo</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>no se pudo crear la hoja %1</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>no se pudo escribir entero el libro de cálculo</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>No se puede compartir en %1, puerto %2.</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>La clase se comparte en %1</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>No se puede guardar la clase en %1: %2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>Esta petición es demasiado grande para la clase.</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>Esta petición no es de las que envía Numora.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>Esta no es la dirección de la clase: vuelve a escanearla o a escribirla desde la pizarra.</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>Demasiado a la vez: Numora lo vuelve a intentar por sí solo.</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>La clase está completa.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>El ordenador de tu docente no puede guardar el trabajo ahora: Numora lo vuelve a intentar por sí solo.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 no es un certificado en formato PEM.</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 no es una clave privada en formato PEM (RSA o EC, sin cifrar).</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>La palabra de la clase: %1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Demasiadas palabras equivocadas: espera un minuto y vuelve a escribir la palabra.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>Esta no es la palabra de la clase: mira la pizarra y vuelve a escribirla.</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 está dañado en la línea %2: ya no es como Numora escribe una clase en directo.</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 no es una clase en directo de Numora.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 lo escribió una versión más reciente de Numora: actualiza Numora para continuar con él.</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>Este dispositivo no se ha unido a la clase: vuelve a unirte.</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>Este trabajo está numerado fuera de orden.</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>Este trabajo no es un código que Numora lea.</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>Este trabajo es de otra hoja de ejercicios, no de la de la clase.</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>Este trabajo es de otro alumno, no del que se unió.</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>Este trabajo es de otra variante distinta de la que corresponde al número del alumno.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>La clase en la red</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>Numora no puede compartir la clase en la red de este ordenador.</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>Los alumnos abren esta dirección o la escanean:</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>La misma dirección como código QR</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>Último error</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>Desde el último paso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>Alumnos trabajando en directo</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>Mostrar en la pizarra</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>Presentar el paso en el que se equivocaron más alumnos</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>Añadir a la clase</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>Añadir a la clase el último trabajo de cada alumno, como lo harían sus códigos</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, dispositivo %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Necesita ayuda</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Pasos bien a la primera</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>Esta instalación de Numora no tiene la página de los alumnos: instala la edición para navegador junto a ella (share/numora/web).</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>¿Escribiste la dirección a mano? La palabra de la clase: %1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>Variantes 1 a %1, cada alumno la suya según su número: el alumno 1 hace la variante 1, el 2 la variante 2, y así sucesivamente, volviendo a empezar después de %1.</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1 (variante %2)</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>Compartir por HTTPS…</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>Compartir con el certificado y la clave privada que da el centro (archivos PEM)</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>El certificado del centro</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>Certificados (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>Su clave privada</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>Claves privadas (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>La base debe ser de %1 a %2, no %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>«%1» no es una cifra: por encima de la base 36 cada cifra se escribe en decimal, como 12:0:35:7.</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>Hay una cifra vacía: escribe cada cifra entre los dos puntos, como 12:0:35:7.</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>La base %1 no tiene la cifra %2: cada cifra es menor que la base.</translation>
    </message>
</context>
</TS>
