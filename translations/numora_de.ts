<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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

Dieses Programm rechnet die Kaprekar-Routine für drei- und vierstellige Zahlen durch.

Bei drei Stellen werden Zahlen mit weniger als drei Stellen als dreistellige Zahlen behandelt; die leeren Stellen vorn gelten als Nullen. So wird zum Beispiel die Zahl 8 als 008 behandelt. Für dreistellige Zahlen gibt es %1 Startwerte.

Ebenso werden bei vier Stellen Zahlen mit weniger als vier Stellen als vierstellige Zahlen behandelt. So wird zum Beispiel die Zahl 75 als 0075 behandelt. Für vierstellige Zahlen gibt es %2 Startwerte.

Während der Rechnung können aus den drei- oder vierstelligen Zahlen Zwischenergebnisse mit weniger Stellen entstehen; auch sie werden als drei- bzw. vierstellige Zahlen behandelt.

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 symmetrisch, %2 fast symmetrisch, %3 unerklärt</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%1 von %2 folgen dem Verdoppeln</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>Geprüft für die Basen %1 (%2 Basen): %3 erfüllen sie; Ausnahmen: %4.</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>Vier Stellen, Basen B = 2 (mod 4) ab 10, deren Hälfte im Bereich liegt: Die Zählung der Basis B ist die der Basis B/2.</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>Vier Stellen, Basen ab 3: höchstens ein Fixpunkt außer 0.</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>Drei Stellen: Ein Attraktor außer 0 nimmt jeden Startwert, der keine Zahl aus lauter gleichen Ziffern ist, auf: ein Fixpunkt in geraden Basen, ein Zyklus der Länge 2 in ungeraden.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>Vier Stellen, ungerade Basen über 3: Jeder Zyklus außer dem der 0 ist so lang wie die Bahn seines Restepaars unter Verdoppeln, und die Zyklen sind die des Verdoppelns auf den ungeordneten Paaren verschiedener Klassen ungleich 0 modulo ±1.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>Vier Stellen, ungerade Basen über 5: Der längste Zyklus ist so lang wie das kleinste m mit 2^m = ±1 (mod B).</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>Vier Stellen, Primzahlen p über 5: Der längste Zyklus ist genau dann (p - 1)/2 lang, wenn das kleinste m mit 2^m = ±1 (mod p) gleich (p - 1)/2 ist.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>Vier Stellen, ungerade Basen über 3: Der längste Zyklus ist höchstens (B - 1)/2 lang, und so lang nur für eine Primzahl B.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>Vier Stellen, ungerade Basen über 3: Jeder Startwert, der keine Zahl aus lauter gleichen Ziffern ist, ist nach höchstens 4 Schritten in seinem Zyklus.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>Basis %1, %2 Stellen: %3 Zyklen, der längste der Länge %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1; ein einziger Attraktor nimmt jeden Startwert außer den Zahlen aus lauter gleichen Ziffern auf</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>Basis %1, %2 Stellen: wird gesucht</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>Basis %1, %2 Stellen: jenseits der Reichweite dieser Ansicht; numora --atlas zählt weiter</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>Atlas aller Basen</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>Basen nach unten, Stellen nach rechts: Jede Zelle zeigt die Zahl der Zyklen, je kräftiger die Farbe, desto mehr; • markiert einen einzigen Attraktor, der jeden Startwert außer den Zahlen aus lauter gleichen Ziffern aufnimmt. Wähle eine Zelle, um ihre Routine zu erkunden.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>Jede Routine in Reichweite gefunden: %1.</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>Zyklen werden gesucht: %1 von %2 Routinen.</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Schreiben von %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 ist kein Abschnitt einer Untersuchung; die Abschnitte gehören in einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 ist beschädigt; sein Abschnitt wird noch einmal gezählt.</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 ist ein Abschnitt einer anderen Untersuchung; jede Untersuchung braucht einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 enthält Abschnitt %2 unter dem Namen von Abschnitt %3; jeder Abschnitt braucht seinen eigenen Namen.</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1: Darin ließ sich kein QR-Code lesen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1: %n QR-Code gefunden, %2 gelesen.</numerusform>
            <numerusform>%1: %n QR-Codes gefunden, %2 gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1: %n QR-Code gefunden, %2 gelesen: %3 nicht lesbar.</numerusform>
            <numerusform>%1: %n QR-Codes gefunden, %2 gelesen: %3 nicht lesbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1: Die Datei ist zu groß zum Lesen: %2 MB, gelesen werden höchstens %3 MB.</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1: Das Bild ist zu groß zum Lesen: %2 × %3 Pixel, gelesen werden höchstens %4 Megapixel und %5 Pixel je Seite.</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1: Das Bild ist beschädigt oder unvollständig und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1: Die Datei ist kein Bild.</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 ist keine Klassendatei von Numora.</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 ist beschädigt: Der Name oder die Codes darin sind keine Texte, wie Numora sie schreibt.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 wurde von einer neueren Version von Numora gespeichert: Aktualisiere Numora, um die Datei zu öffnen.</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 enthält %2 Codes: Eine Klassendatei enthält höchstens %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 ist für eine Klassendatei zu groß: Eine Klassendatei hat höchstens %2 MB.</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 ist beschädigt: Die Datei endet zu früh, als wäre sie beim Kopieren abgeschnitten worden.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 ist beschädigt: Ab Byte %2 lässt sich die Datei nicht lesen.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>Die Klasse „%1“ und ihren %n Code aus diesem Browser löschen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die Klasse „%1“ und ihre %n Codes aus diesem Browser löschen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1 mit %2 Stellen, Kennzahl %3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1 zur Basis %2 mit %3 Stellen, Kennzahl %4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>Aufgaben fertig (von %1)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Schritte beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Example: pupil</source>
        <translation>Beispiel: Nummer</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>Was „Üben“ sagte</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>Lernende mit Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise</source>
        <comment>%n exercises</comment>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3 steps</source>
        <translation>%1, %2 bis %3 Schritte</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>Der Code von Nummer %1 fehlt im Bericht: Seine Arbeit lässt sich nicht nachvollziehen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>Nummer %1: Dieser Code gehört zu einem anderen Arbeitsblatt (%2); die Klasse arbeitet an %3.</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>Nummer %1: Dieser Code ist schon hinzugefügt.</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>Nummer %1: Dieser Code ist ein älterer Stand als der Code in der Klasse, der an ihn anschließt.</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>Nummer %1 hat vorher eine andere Arbeit abgegeben: Beide Codes bleiben erhalten und werden markiert; gezählt wird dieser spätere.</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>Nummer %1: durch eine spätere Abgabe ersetzt, %2 von %3 fertig.</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>Nummer %1 hinzugefügt: %2 von %3 fertig.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>handed in twice: this code counts</source>
        <translation>zweimal abgegeben: dieser Code zählt</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>zweimal abgegeben: stattdessen zählt ein späterer Code</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Lernende mit diesem Fehler</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>Fehler dieser Lernenden</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Benötigte Schritte</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>Lernende, die sie beendet haben</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>Klasse ohne Namen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Varianten</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Read QR codes</source>
        <translation>QR-Codes lesen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Klasse öffnen</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Numora-Klasse (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>Die Codes dieser Klasse sind in keiner Datei gespeichert. Schließen und sie verlieren?</translation>
    </message>
    <message>
        <source>&amp;Codes</source>
        <translation>&amp;Codes</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes, one a line, typed or pasted; Ctrl+Enter adds them</source>
        <translation>Die Abgabecodes der Lernenden, einer pro Zeile, getippt oder eingefügt; Strg+Eingabe fügt sie hinzu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>QR-Codes lesen …</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>Abgabecodes aus Bildern ihrer QR-Codes lesen: Fotos oder Bildschirmfotos</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>Fehler in der ganzen Klasse</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>Aufgaben mit den meisten Fehlern</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>Klasse öffnen …</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>Klasse speichern …</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>Bericht speichern …</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>Als CSV für das Notenbuch oder als Arbeitsmappe</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>Bericht drucken …</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>Hinzugefügte Codes: %1.</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>Die Klasse arbeitet an %1.</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>Noch keine Codes: Der erste gültige Code legt die Aufgabenreihe der Klasse fest.</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Klasse: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Numora-Klasse (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Microsoft-Excel-Datei (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>Startwerte nach Variante</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>Aufbewahrt, nicht gelesen</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>Codes der Klassendatei, die diese Version von Numora nicht lesen kann: Sie bleiben unverändert in der Datei, bis du sie entfernst</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>Den gewählten Code aus der Klasse und ihrer Datei entfernen</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>Klasse im Netzwerk bereitstellen …</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>Die Lernenden öffnen eine Adresse auf ihren eigenen Geräten, und ihre Arbeit erscheint hier, während sie rechnen</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>Aufgabe %1: Der Fehler %2 kann in dieser Aufgabe nicht vorkommen.</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>Aufgabe %1: Der Fehler %2 nennt Schritt %3; die Aufgabe hat aber nur %4.</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>Aufgabe %1 nennt einen Fehler an Stelle %2; ihre Zahlen haben %3 Stellen.</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>Aufgabe %1 nennt die Ziffer %2, die es in der Basis %3 nicht gibt.</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>Aufgabe %1 gibt %2 Schritte an; sie hat %3.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>Aufgabe %1 ist nach %2 von %3 Schritten mit „Fertig“ abgeschlossen.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>Aufgabe %1 ist als fertig markiert, wurde aber nie mit „Fertig“ abgeschlossen.</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>Dieser Code nennt ein Arbeitsblatt, das Numora nicht erstellen kann: %1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>Dieser Code nennt %1 Aufgaben; sein Arbeitsblatt hat %2.</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>Aufgabe %1 wurde begonnen, bevor Aufgabe %2 fertig war.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>Mit vier Stellen reicht der Atlas bis Basis %1, nicht %2.</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>Mit --atlas: die Aussagen über drei und vier Stellen Basis für Basis prüfen und jede mit den geprüften Basen und allen Ausnahmen ausgeben.</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>Mit --atlas: die Vorperiode jeder Routine mit drei und vier Stellen ergänzen (die meisten Schritte, die ein Startwert bis zu seinem Zyklus braucht) und für vier Stellen die Einordnung ihrer Zyklen: in ungeraden Basen, wie viele dem Verdoppeln auf Restepaaren folgen, in geraden, wie viele symmetrisch, fast symmetrisch oder unerklärt sind.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>Tabelliert die Kaprekar-Routine für drei- und vierstellige Zahlen.
Ohne Optionen öffnet sich das Fenster mit der Tabelle der vierstelligen Zahlen.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen der Befehlszeile.</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>Schreibt die Tabelle in die Arbeitsmappe &lt;file&gt; (.xlsx) und endet, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>Untersucht die Routine zu --base und --digits exakt: ihre Zyklen, wie viele Startwerte in jedem enden und wie viele Schritte sie brauchen. Gibt einen Bericht aus und endet.</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>Gibt den Weg von &lt;value&gt; (in den Ziffern der Basis) bis zu seinem Zyklus aus, eine Subtraktion pro Zeile, und endet.</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>Schreibt die Tabelle in die PDF-Datei &lt;file&gt; und endet, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>Mit --worksheet: die Zahl der Aufgaben, %1 bis %2 (Vorgabe %3).</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>Mit --worksheet: die Kennzahl des Blatts; sie legt fest, welche Startwerte gezogen werden, und dieselbe Kennzahl ergibt dasselbe Blatt (Vorgabe: eine neue, die auf dem Blatt steht).</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>Mit --worksheet: die Lösungen weglassen.</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>Mit --worksheet: die Varianten 1 bis n in einer Datei, ein Blatt je Variante und alle Lösungen am Ende; für eine Quiz-Plattform je eine Kategorie. Mit --host-class: für jedes Kind nach seiner Nummer.</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base muss %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits muss eine ganze Zahl sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey und --path gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save geht nicht mit --survey oder --path.</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1 geht nicht mit --save, --survey oder --path.</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf und --worksheet gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant und --variants gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 geht nur mit --worksheet.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count muss %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed muss eine ganze Zahl sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits muss %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora: %1 Siehe „numora --help“.
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>Findet jeden Zyklus der Routine zu --base und --digits, weit über die Grenzen der Untersuchung hinaus, ohne Startwerte zu zählen; --digits darf ein Bereich wie 5-100 sein, für eine Tabelle mit einer Zeile je Stellenzahl. Gibt einen Bericht aus und endet.</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits muss eine ganze Zahl oder ein Bereich wie 5-100 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles geht nur mit --base, --digits und --json.</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json geht nur mit --survey oder --cycles.</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>Mit --survey: jeden fertigen Abschnitt der Zählung im Ordner &lt;dir&gt; ablegen, damit eine unterwegs abgebrochene und mit demselben Ordner neu gestartete Untersuchung dort weitermacht, wo sie aufgehört hat.</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint geht nur mit --survey.</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>Schreibt ein Arbeitsblatt für eine Klasse in &lt;file&gt;: als PDF, die Aufgaben mit den Lösungen auf eigenen Seiten; oder, für einen Namen auf .xml oder .gift, die Aufgaben mit ihren Lösungen als Moodle-XML oder GIFT für eine Lernplattform.</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>Mit --worksheet oder --host-class: nur Startwerte, die so viele Schritte brauchen, z. B. 5 oder 5-7.</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>Mit --worksheet: Variante %1 bis %2 des Blatts, für eine Klasse: dieselben Schritte, andere Startwerte.</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps muss eine Anzahl Schritte oder ein Bereich wie 5-7 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 muss %2 bis %3 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>Die Tabelle der &lt;n&gt;-stelligen Zahlen: %1 (Vorgabe %2). Mit --survey jede Stellenzahl innerhalb der Grenzen der Untersuchung; mit --path bis 1000; mit --worksheet 2 bis %3.</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>Die Basis von --survey und --path: %1 bis %2 (Vorgabe 10); Ziffern 0-9, dann A-Z. Mit --worksheet: %1 bis %3.</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base geht nur mit --survey, --path, --cycles oder --worksheet.</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>Findet die Zyklen jeder Routine zu --bases und --digits, je eine Zahl oder ein Bereich (Vorgabe: Basen 2 bis 36, jede so weit, wie der Atlas reicht): eine Zeile je Routine, mit den Längen ihrer Zyklen und ob ein einziger Attraktor jeden Startwert außer den Zahlen aus lauter gleichen Ziffern aufnimmt. Gibt die Tabelle aus und endet.</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>Mit --atlas: die Basen, eine oder ein Bereich wie 2-36.</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>Mit --atlas: CSV statt der Tabelle ausgeben.</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>Mit --atlas: zusätzlich für jede Basis und Spalte eine b-Datei nach Art der OEIS in den Ordner &lt;dir&gt; schreiben.</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>Mit --survey, --cycles oder --atlas: JSON statt des Berichts ausgeben.</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases muss eine Basis von %1 bis %2 oder ein Bereich wie 2-36 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas geht nur mit --bases, --digits, --json, --csv, --bfiles, --theory und --claims.</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json und --csv gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 geht nur mit --atlas.</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits „%1“ läuft rückwärts; die kleinere Zahl kommt zuerst: %2-%3.</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>Schreibt die Aufgaben des Arbeitsblatts in &lt;file&gt; als SCORM-Paket für eine Lernplattform: Üben, mit den Punktzahlen der Lernenden und jedem Schritt in der Bewertungsübersicht der Plattform. Die Optionen von --worksheet gelten auch hier.</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>Mit --scorm: 1.2 (die Vorgabe, die jede Plattform abspielt) oder 2004.</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>Mit --scorm: wie viel Prozent der Schritte beim ersten Versuch richtig sein müssen, um zu bestehen (Vorgabe: keine Grenze; abgeschlossen, sobald fertig).</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm, --worksheet und --pdf gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 geht nur mit --scorm.</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version muss 1.2 oder 2004 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass muss eine Prozentzahl von 0 bis 100 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>Eine Klasse im Netz des Klassenzimmers für die Geräte der Lernenden bereitstellen, ohne Fenster, bis zum Beenden.</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>Mit --host-class: die Datei der Live-Klasse; gibt es sie schon, geht es dort weiter.</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>Mit --host-class: der Port, ohne Angabe %1.</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>Mit --host-class: die eine Adresse, auf der bereitgestellt wird; ohne Angabe die Adressen des lokalen Netzes.</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class braucht --class und einen Dateinamen.</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port muss 1 bis 65535 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind muss eine Adresse wie 127.0.0.1 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>Mit --host-class und --key: HTTPS mit diesem Zertifikat (PEM) bereitstellen.</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>Mit --host-class und --cert: der private Schlüssel des Zertifikats (PEM).</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class geht nur mit --class, --port, --bind, --cert, --key und den Angaben des Arbeitsblatts --base, --digits, --count, --seed, --steps und --variants.</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class, --port, --bind, --cert und --key gehen nur mit --host-class.</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert und --key gehören zusammen.</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>Labels</source>
        <translation>Einordnung</translation>
    </message>
    <message>
        <source>Preperiod</source>
        <translation>Vorperiode</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Glieder</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Längster</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>Ohne führende Null</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1: Länge %2, mit führender Null</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1: Länge %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>Zyklen: %1, Glieder: %2, mit führender Null: %3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>Einziger Attraktor</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Längen: %1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>Gefundene Längen bei %1 Stellen: %2.</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>Kein Zyklus der Länge 6 bei %1 Stellen.</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>Ein Zyklus der Länge 6 tritt zuerst bei %1 Stellen auf.</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>Länge %1 tritt zuerst bei %n Stelle auf</numerusform>
            <numerusform>Länge %1 tritt zuerst bei %n Stellen auf</numerusform>
        </translation>
    </message>
    <message>
        <source>Tuples</source>
        <translation>Tupel</translation>
    </message>
    <message>
        <source>Periodic tuples</source>
        <translation>Periodische Tupel</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>Lengths without a leading zero</source>
        <translation>Längen ohne führende Null</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>Kleinstes Glied jeder Länge</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>Längen ohne führende Null: %1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>Kleinstes Glied jeder Länge ohne führende Null: %1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>Tupel: %1, periodische Tupel: %2, SHA-256: %3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>Ohne führende Null: Länge %1 tritt zuerst bei %n Stelle auf</numerusform>
            <numerusform>Ohne führende Null: Länge %1 tritt zuerst bei %n Stellen auf</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1, Commit %2, auf %3 MPI-Prozessen, %4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1, Commit %2, mit %3 Threads, %4</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Befehl: %1</translation>
    </message>
</context>
<context>
    <name>DemonstrateWindow</name>
    <message>
        <source>Demonstrate</source>
        <translation>Vorführen</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>What comes next?</source>
        <translation>Was kommt als Nächstes?</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>Jedes Ergebnis bis zur nächsten Taste verbergen, damit die Klasse zuerst antwortet (N)</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Die Routine einer Klasse am Beamer zeigen, ein Teilschritt pro Taste (F11: Vollbild)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritten</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>Stelle %1 von rechts: %2, weniger die verliehene 1, und eine 1 von der nächsten Stelle geborgt: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>Stelle %1 von rechts: %2 ist kleiner als %3, also eine 1 von der nächsten Stelle borgen: %4 − %3 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>Stelle %1 von rechts: %2, weniger die verliehene 1, ist %3: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>Stelle %1 von rechts: %2 − %3 = %4.</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>Alle Ziffern von %1 sind gleich, die Differenz ist also sofort 0: Wähle eine Zahl mit mindestens zwei verschiedenen Ziffern.</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Beginne mit %1.</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>Die Ziffern von %1 von der größten zur kleinsten: %2.</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>Und von der kleinsten zur größten: %1. Subtrahiere: %2 − %1.</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>Die Differenz, %1, ist die nächste Zahl.</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1: Hier endet die Routine nach %2.</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 kam schon einmal vor: Hier endet die Routine nach %2.</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   Schritte: %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>Kaprekar-Routine-Tabelle</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>Die Kaprekar-Routine für drei- und vierstellige Zahlen als Tabelle</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Speichern von %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1: %2 Startwerte, %3, höchstens %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>Untersuchung läuft: %1 …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>Untersuchung nicht möglich: %1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 „Zahl verfolgen“ zeigt den Weg jeder Zahl.</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>Keine Karte: Eine Karte zeigt höchstens %1 Startwerte.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1: %2 Startwerte, %3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1 (Zyklus der Länge %2)</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>und %1 weitere in der Tabelle</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1: kein Startwert der Tabelle, sie führen zu 0</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>ein Startwert, z. B. 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>Schritte: </translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>Attraktoren: </translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1: %2; Startwerte werden bis %3 Stellen gezählt</translation>
    </message>
    <message numerus="yes">
        <source>%n attractor</source>
        <comment>%n attractors</comment>
        <translation>
            <numerusform>%n Attraktor</numerusform>
            <numerusform>%n Attraktoren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 done</source>
        <translation>%1 %2 erledigt</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>Zeilen: die ersten Ziffern; Spalten: %n Ziffer, die letzte. Klicke auf ein Feld oder drücke darauf die Eingabetaste, um es zu finden.</numerusform>
            <numerusform>Zeilen: die ersten Ziffern; Spalten: die letzten %n. Klicke auf ein Feld oder drücke darauf die Eingabetaste, um es zu finden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>Zeilen: die ersten Ziffern; Spalten: %n Ziffer, die letzte. Klicke auf ein Feld oder drücke darauf die Eingabetaste, um seinen Weg zu verfolgen.</numerusform>
            <numerusform>Zeilen: die ersten Ziffern; Spalten: die letzten %n. Klicke auf ein Feld oder drücke darauf die Eingabetaste, um seinen Weg zu verfolgen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExploreWindow</name>
    <message>
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritten</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>Attraktor</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Färben nach</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>Die Untersuchung als Arbeitsmappe (.xlsx) speichern</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>Fortschritt der Untersuchung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>Die Untersuchung anhalten (Esc)</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Attraktoren</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Zahl verfolgen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Basis:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Stellen:</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>Färben &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>Zahl &amp;verfolgen:</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>Diese Routine üben</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>Diese Routine Schritt für Schritt rechnen, jeder Schritt wird geprüft: Basen bis 16, bis zu 6 Stellen</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Vorführen</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>Die Routine einer Klasse am Beamer zeigen, ein Teilschritt pro Taste, ab der verfolgten Zahl</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>&amp;Atlas</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>Jede Basis und Stellenzahl auf einen Blick: wie viele Zyklen jede Routine hat und wo ein einziger Attraktor jeden Startwert aufnimmt</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>Die Eingabe liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>Ungültige Eingabe: Alle Ziffern sind gleich</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>Der Wert wurde gefunden</translation>
    </message>
    <message>
        <source>The numora is </source>
        <translation>Die Kaprekar-Konstante ist </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Type or paste a hand-in code.</source>
        <translation>Gib einen Abgabecode ein oder füge ihn ein.</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>Gruppe %1: %2 kommt in keinem Abgabecode vor.</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>Gruppe %1 stimmt nicht: Ein Zeichen darin wurde falsch getippt oder gelesen.</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>Der Code endet zu früh: Eine Gruppe fehlt.</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>Das ist kein Abgabecode von Numora.</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>Dieser Code stammt von einer neueren Version von Numora: Aktualisiere Numora, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>Deine Nummer ist eine ganze Zahl von %1 bis %2: die, die dir deine Lehrkraft gegeben hat.</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>Das ist länger als jeder Abgabecode.</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>Die Klassenansicht nimmt höchstens %1 Codes auf einmal: Füge sie in Teilen hinzu.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>Die Zeilen %1 bis %2 scheinen ein Code über mehrere Zeilen zu sein; zusammen gelesen: %3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>Dieser Text ist zu lang, um ihn auf einmal hinzuzufügen (höchstens %1 MB): Füge die Codes Klasse für Klasse hinzu.</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>Karte aller Startwerte</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 Felder, eines pro Zahl</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1: %2 fehlt darin</translation>
    </message>
</context>
<context>
    <name>NumberInWords</name>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>Die Tabelle als Arbeitsmappe speichern (Strg+S)</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>Eine Karte aller Startwerte und wie viele Schritte sie brauchen, in jeder Basis und mit jeder Stellenzahl</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>Über Numora (F1)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Stellen:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>Einen Link auf das Gezeigte kopieren</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Verkleinern (-)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>Zahl verfolgen:</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Kennzahl:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Färben nach:</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>Dokument:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Diese Aufgaben üben</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>Die schriftliche Subtraktion</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>Diese Aufgabenreihe wurde in einem anderen Tab geändert, deshalb speichert dieser Tab seine Arbeit nicht mehr. Lade die Seite neu, um mit der Arbeit aus dem anderen Tab weiterzumachen.</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Eine neue Version von Numora ist bereit.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>Abgabecodes mit der Kamera lesen; erst jetzt fragt der Browser, ob er die Kamera benutzen darf</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Scannen beenden</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Was die Kamera sieht</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>Halte die QR-Codes der Lernenden nacheinander vor die Kamera; jeder gelesene Code wird hinzugefügt.</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>Die Kamera lässt sich hier nicht benutzen: %1 Codes kannst du weiterhin tippen, einfügen oder aus Bildern lesen.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>Für das Notenbuch oder eine Tabellenkalkulation: eine Zeile pro Nummer, die Anzahlen als Zahlen</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>Als Arbeitsmappe speichern</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>Als Moodle-XML speichern</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>Als GIFT speichern</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>Die Routine, ein Teilschritt pro Taste: Pfeil rechts, Leertaste oder Bild ab geht weiter, Pfeil links oder Bild auf geht zurück</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>Schritte von:</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>Schritte bis:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>Variants 1 to %1</source>
        <translation>Varianten 1 bis %1</translation>
    </message>
    <message>
        <source>Only starting values that need this many steps; empty: any</source>
        <translation>Nur Startwerte, die so viele Schritte brauchen; leer: beliebig</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>Die Klassendatei mit allen Codes herunterladen: Sie lässt sich auf einem anderen Computer öffnen, auf der Webseite oder im Programm</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>Klasse löschen …</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>Gespeicherte Klassen</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Name der Klasse</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>Klasse vom %1</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>In der Klassenansicht ist etwas schiefgegangen (%1). Die in diesem Browser gespeicherten Codes sind sicher; die Ansicht wurde neu gestartet.</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>Dieser Browser speichert die Codes nicht: Speichere die Klassendatei (Klasse speichern …), bevor du die Seite schließt, damit kein Code verloren geht.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>Die Klasse „%1“ ist geöffnet. Codes darin: %2.</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>Die Lernplattform hat deine letzte Antwort nicht angenommen. Sie bleibt hier gespeichert und wird mit deiner nächsten Antwort noch einmal gesendet.</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>Es wurde keine Lernplattform gefunden, deshalb bleibt deine Arbeit in diesem Browser.</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>Für SCORM 1.2 speichern</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>Für SCORM 2004 speichern</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>Gib deine Nummer ein und drücke die Eingabetaste: Dann sieht deine Lehrkraft deine Arbeit, während du rechnest.</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>Deine Lehrkraft sieht deine Arbeit, während du rechnest.</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>Noch nicht gesendet: %1. Numora sendet sie, sobald das Netz wieder da ist; rechne einfach weiter.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>Gib zuerst deine Nummer ein: Deine Aufgaben hängen davon ab.</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>Der Klasse beitreten</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>Das Klassenwort an der Tafel:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>Das ist nicht das Klassenwort: Schau an die Tafel und tippe es noch einmal ein.</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Zu viele falsche Wörter: Warte eine Minute und tippe das Wort dann noch einmal ein.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>Der Computer der Lehrkraft antwortet nicht: Prüfe das Netzwerk und versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>Ein Startwert braucht mindestens eine Ziffer.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 ist keine Zahl zur Basis %2: %3 ist keine Ziffer zur Basis %2.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 ist keine Zahl zur Basis %2: Ein Zeichen ist keine Ziffer zur Basis %2.</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 hat %2 Stellen; %3 erlaubt höchstens %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>The routine ended at %1: press Done and count the steps.</source>
        <translation>Die Routine endet bei %1: Drücke „Fertig“ und zähle die Schritte.</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 kam wieder, also endet die Routine dort: Drücke „Fertig“ und zähle die Schritte.</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>Noch nicht: Mach weiter, bis die Differenz %1 ist.</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>Noch nicht: Mach weiter, bis eine Zahl dieser Aufgabe wiederkommt.</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>Schreib die Anzahl der nötigen Schritte als ganze Zahl.</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>Nicht %1: Zähle die Subtraktionen bis zur ersten %2.</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>Nicht %1: Zähle die Schritte, bis die Zahlen ihren Zyklus erreichen.</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>Aufgaben fertig: %1 von %2. Schritte beim ersten Versuch richtig: %3 von %4. Hinweise: %5. Kennzahl: %6.</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>ein Schritt nach dem Ende</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>zu früh „Fertig“ gedrückt</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>die benötigten Schritte falsch gezählt</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>die benötigten Schritte nicht als Zahl geschrieben</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>ein Zeichen, das keine Ziffer ist</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>eine führende Null weggelassen</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>eine Ziffer zu viel</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>eine fehlende Ziffer</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>eine Ziffer zu oft geschrieben</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>Ziffern nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>eine geborgte 1 nicht abgezogen</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>eine geborgte 1 zweimal abgezogen</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>eine 1 abgezogen, die nicht geborgt war</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>die kleinere Ziffer von der größeren abgezogen</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>eine Stelle der Differenz falsch</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>Aufgabe %1: %2.</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>Aufgabe %1, Schritt %2: %3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>Aufgabe %1: benötigte Schritte</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>Diese Aufgabenreihe ist nicht fertig. Schließen und die Arbeit daran verlieren?</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>Neue Aufgaben</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>Neue Aufgaben mit einer neuen Kennzahl ziehen</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>Ziffern, größte zuerst</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>Ziffern, kleinste zuerst</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Hinweis zeigen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Benötigte Schritte:</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Benötigte Schritte</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>Aufgabe %1 von %2: Beginne mit %3</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Größte zuerst</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Kleinste zuerst</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>Richtig! Hier ist die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>Die Routine endet, wenn eine Zahl dieser Aufgabe wiederkommt: Dann drücke „Fertig“.</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>Von %1:</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Üben: %1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>Zusammenfassung drucken …</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>Deine bisherige Arbeit als Code für deine Lehrkraft zeigen</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>Deine Nummer:</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Deine Nummer</translation>
    </message>
    <message>
        <source>Hand-in code</source>
        <translation>Abgabecode</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>A QR code of the same hand-in code, for your teacher&apos;s camera</source>
        <translation>Ein QR-Code mit demselben Abgabecode, für die Kamera deiner Lehrkraft</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>Zeige deiner Lehrkraft diesen Code oder lass sie ihn scannen.</translation>
    </message>
    <message>
        <source>Hand-in code: %1</source>
        <translation>Abgabecode: %1</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>Kaprekar routine, %1 digits: %2 starting values</source>
        <translation>Kaprekar-Routine, %1 Stellen: %2 Startwerte</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>Arbeitsblatt zur Kaprekar-Routine, %1 Stellen</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Kennzahl %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>Arbeitsblatt Kennzahl %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>Arbeitsblatt Kennzahl %1 Variante %2</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>Arbeitsblatt Kennzahl %1 Varianten 1-%2</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  Beginne mit %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>Lösungen (Kennzahl %1)</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 nötig</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Name: ______________________________    Datum: ________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>Variante %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>%1 bis %2 Schritte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>Lösungen (Kennzahl %1, %2)</translation>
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
        <translation>Arbeitsblatt zur Kaprekar-Routine, Basis %1, %2 Stellen</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>Die Tabelle</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>Ein Arbeitsblatt</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Lösungen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>Dok&amp;ument:</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Kennzahl:</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>Diese Aufgaben ü&amp;ben</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>Diese Aufgaben Schritt für Schritt rechnen, jeder Schritt wird geprüft</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>Für ein &amp;Quiz speichern …</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>Die Aufgaben und ihre Lösungen als Moodle-XML oder GIFT, für die Lernplattform der Schule</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>Für ein Quiz speichern</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle-XML (*.xml)</translation>
    </message>
    <message>
        <source>GIFT (*.gift)</source>
        <translation>GIFT (*.gift)</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>Schritte von</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>Schritte bis</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>Ein anderes Blatt mit denselben Schritten, für den Platz daneben: Dieselbe Kennzahl und dieselbe Variante ergeben dasselbe Blatt</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>Varianten &amp;1 bis %1</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>Ein Blatt für jede Variante von 1 bis zur gewählten, in einem Dokument, und alle Lösungen am Ende</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>Schritte b&amp;is:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>Va&amp;riante:</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>Schritte &amp;von:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>Ba&amp;sis:</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>S&amp;tellen:</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>Für eine Lern&amp;plattform speichern …</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>Üben mit diesen Aufgaben als SCORM-Paket, mit den Punktzahlen der Lernenden und jedem Schritt in der Bewertungsübersicht der Plattform</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>Für eine Lernplattform speichern</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>SCORM-1.2-Paket (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>SCORM-2004-Paket (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>Bestehens&amp;grenze:</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>Bestehensgrenze (Prozent der Schritte, die beim ersten Versuch richtig sind)</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>Wie viel Prozent der Schritte beim ersten Versuch richtig sein müssen, um in der Bewertungsübersicht der Lernplattform zu bestehen; keine: abgeschlossen, sobald fertig</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>Beginne mit %1.</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>Schritt %1:</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Benötigte Schritte:</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora: %1, %2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>Aufgabe %1, Schritt %2</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>Aufgabe %1, benötigte Schritte</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>Basis %1 reicht für ihre Zyklen bis 3 Stellen, nicht 4.</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>Über Basis 36 gibt es die Zyklen nur mit 3 oder 4 Stellen, nicht mit %1.</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>Die Basis muss 2 bis 36 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>Die Zahl der Stellen muss mindestens 1 sein, nicht %1.</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>Ein Weg hat höchstens %1 Stellen, nicht %2.</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>Basis %1 reicht in der Untersuchung bis %2 Stellen, nicht %3.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>Basis %1, %2 Stellen</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>Basis %1 reicht für ihre Zyklen bis %2 Stellen, nicht %3.</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>Basis %1, %n Stelle</numerusform>
            <numerusform>Basis %1, %n Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>Basis %1 reicht für eine Zählung ihrer Zyklen bis %2 Stellen, nicht %3.</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>Üben für eine Lernplattform ist nicht in %1 installiert: scripts/build-web.sh baut es dort.</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>Die Bestehensgrenze muss eine ganze Prozentzahl von 0 bis 100 sein, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>Startwerte nach benötigten Schritten</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>Schreib hier die Differenz.</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>Schreib hier die Ziffern von %1.</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 ist keine Ziffer zur Basis %2.</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 ist keine Ziffer.</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>Ein Leerzeichen ist keine Ziffer.</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>Das Minuszeichen ist keine Ziffer.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>Stelle %1 von rechts: Die 1, die sich die Stelle rechts daneben geborgt hat, wurde zweimal abgezogen.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>Stelle %1 von rechts: Die 1, die sich die Stelle rechts daneben geborgt hat, wurde nicht abgezogen.</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Jede Null bleibt: Die Zahlen hier haben %1 Stellen, führende Nullen mitgezählt.</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Zu viele Ziffern: Die Zahlen hier haben %1 Stellen, führende Nullen mitgezählt.</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>Die Ziffer %1 von %2 fehlt.</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 hat keine Ziffer %2.</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>Die Ziffer %1 steht öfter da, als %2 sie hat.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>Das sind die Ziffern von %1, aber nicht von der größten zur kleinsten.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>Das sind die Ziffern von %1, aber nicht von der kleinsten zur größten.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>Stelle %1 von rechts ist um 1 zu groß: Die 1, die sich die Stelle rechts daneben geborgt hat, wurde nicht abgezogen.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>Stelle %1 von rechts ist um 1 zu klein: Es wurde eine 1 abgezogen, die nicht geborgt war.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>In Stelle %1 von rechts ist %2 kleiner als %3: Borge eine 1 von der nächsten Stelle, statt %2 von %3 abzuziehen.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>In Stelle %1 von rechts ist %2 ohne die verliehene 1 nur %3, also kleiner als %4: Borge eine 1 von der nächsten Stelle, statt %3 von %4 abzuziehen.</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>Stelle %1 von rechts ist falsch.</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1: %2 Startwerte</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1: Länge %2, %3 (%4), höchstens %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Benötigte Schritte:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>Höchstens %1, zum ersten Mal beim Startwert %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>Schritt %1 erreicht den Fixpunkt %2.</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>Schritt %1 erreicht den Zyklus %2 (Länge %3).</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>Attraktor</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>Startwerte</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>Höchste Schrittzahl</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n Startwert</numerusform>
            <numerusform>%n Startwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attractor:</source>
        <comment>%n attractors:</comment>
        <translation>
            <numerusform>%n Attraktor:</numerusform>
            <numerusform>%n Attraktoren:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurveySheets</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Attraktoren</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>Den Startwert im Feld suchen (Strg+F: zum Feld)</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>Ein Startwert zum Suchen, z. B. 6174, oder hexadezimal nach $, z. B. $3E7; mit der Eingabetaste suchen (Strg+F)</translation>
    </message>
    <message>
        <source>3 Digits</source>
        <translation>3 Stellen</translation>
    </message>
    <message>
        <source>4 Digits</source>
        <translation>4 Stellen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>Die Tabelle oder ein Arbeitsblatt drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>Eine Karte aller Startwerte und wie viele Schritte jeder braucht, in jeder Basis und mit jeder Stellenzahl</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Über Numora (F1)</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Microsoft-Excel-Datei (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>Die Routine Schritt für Schritt rechnen, jeder Schritt wird geprüft (F2)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>Die Abgabecodes der Lernenden und der Klassenbericht</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Vorführen</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Die Routine einer Klasse am Beamer zeigen, ein Teilschritt pro Taste (F11: Vollbild)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Order</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Start Value</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>Schritte nötig</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>%1 reichen nicht aus</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>alle Ziffern gleich</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>%1 wird in Schritt %2 erreicht</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>Ein Arbeitsblatt hat %1 bis %2 Aufgaben, nicht %3.</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>Ordne die Ziffern einmal von der größten zur kleinsten und einmal von der kleinsten zur größten, ziehe ab und wiederhole das mit der Differenz. Führende Nullen bleiben stehen.</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>Eine Variante ist 1 bis %1, nicht %2.</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>Mit %1 Stellen brauchen Startwerte 1 bis %2 Schritte: %3 bis %4 Schritte braucht keiner.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>Nur %1 Startwerte brauchen %2 bis %3 Schritte: weniger als die %4 verlangten Aufgaben.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>Nur %1 Startwerte brauchen %2: weniger als die %3 verlangten Aufgaben.</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>In Basis %1 mit %2 Stellen brauchen Startwerte 1 bis %3 Schritte: %4 bis %5 Schritte braucht keiner.</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>Ein Arbeitsblatt gibt es für die Basen 2 bis %1 mit 2 bis %2 Stellen, nicht für Basis %3 mit %n Stelle.</numerusform>
            <numerusform>Ein Arbeitsblatt gibt es für die Basen 2 bis %1 mit 2 bis %2 Stellen, nicht für Basis %3 mit %n Stellen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>der Text der Zelle %1 ist kein UTF-8</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>die Arbeitsmappe konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>das Tabellenblatt %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>die Arbeitsmappe konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>Auf %1, Port %2 kann nicht bereitgestellt werden.</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>Die Klasse ist erreichbar unter %1</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>Die Klasse kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>Diese Anfrage ist zu groß für die Klasse.</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>Diese Anfrage kommt nicht von Numora.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>Das ist nicht die Adresse der Klasse: Scanne sie oder tippe sie noch einmal von der Tafel ab.</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>Zu viel auf einmal: Numora versucht es von selbst noch einmal.</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>Die Klasse ist voll.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>Der Computer der Lehrkraft kann die Arbeit gerade nicht speichern: Numora versucht es von selbst noch einmal.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 ist kein Zertifikat im PEM-Format.</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 ist kein privater Schlüssel im PEM-Format (RSA oder EC, nicht verschlüsselt).</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>Das Klassenwort: %1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Zu viele falsche Wörter: Warte eine Minute und tippe das Wort dann noch einmal ein.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>Das ist nicht das Wort der Klasse: Schau an die Tafel und tippe es noch einmal ein.</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 ist in Zeile %2 beschädigt: So schreibt Numora keine Live-Klasse.</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 ist keine Live-Klasse von Numora.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 wurde von einer neueren Version von Numora geschrieben: Aktualisiere Numora, um damit weiterzumachen.</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>Dieses Gerät ist der Klasse nicht beigetreten: Tritt ihr noch einmal bei.</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>Diese Arbeit ist nicht in der richtigen Reihenfolge nummeriert.</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>Diese Arbeit ist kein Code, den Numora lesen kann.</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>Diese Arbeit gehört zu einem anderen Arbeitsblatt als dem der Klasse.</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>Diese Arbeit gehört zu einer anderen Nummer als der, die beigetreten ist.</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>Diese Arbeit gehört zu einer anderen Variante als der, die die Nummer des Kindes ergibt.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>Die Klasse im Netzwerk</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>Numora kann die Klasse im Netzwerk dieses Computers nicht bereitstellen.</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>Die Lernenden öffnen diese Adresse oder scannen sie:</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>Dieselbe Adresse als QR-Code</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>Seit dem letzten Schritt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>Lernende, die gerade arbeiten</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>An der Tafel zeigen</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>Den Schritt vorführen, bei dem die meisten Lernenden Fehler gemacht haben</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>Zur Klasse hinzufügen</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>Die neueste Arbeit jeder Nummer zur Klasse hinzufügen, wie es ihre Codes täten</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Bereitstellung beenden</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, Gerät %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Braucht Hilfe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Schritte beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>Diese Numora-Installation hat keine Seite für die Lernenden: Installiere die Browser-Ausgabe daneben (share/numora/web).</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>Adresse von Hand eingetippt? Das Klassenwort: %1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>Varianten 1 bis %1, für jedes Kind nach seiner Nummer: Nummer 1 rechnet Variante 1, Nummer 2 Variante 2 und so weiter, nach %1 wieder von vorn.</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1 (Variante %2)</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>Über HTTPS bereitstellen …</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>Mit dem Zertifikat und dem privaten Schlüssel der Schule bereitstellen (PEM-Dateien)</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>Das Zertifikat der Schule</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>Zertifikate (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>Sein privater Schlüssel</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>Private Schlüssel (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>Die Basis muss %1 bis %2 sein, nicht %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>„%1“ ist keine Ziffer: Über Basis 36 wird jede Ziffer dezimal geschrieben, etwa 12:0:35:7.</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>Eine Ziffer ist leer: Schreibe jede Ziffer zwischen die Doppelpunkte, etwa 12:0:35:7.</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>Basis %1 hat keine Ziffer %2: Jede Ziffer ist kleiner als die Basis.</translation>
    </message>
</context>
</TS>
