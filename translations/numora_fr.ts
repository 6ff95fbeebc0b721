<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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

Ce programme calcule la routine de Kaprekar des nombres à 3 et à 4 chiffres.

Avec 3 chiffres, les nombres de moins de 3 chiffres sont traités comme des nombres à 3 chiffres&#xa0;: les positions vides à gauche valent zéro. Par exemple, le nombre 8 est traité comme 008. Il y a %1 valeurs de départ pour les nombres à 3 chiffres.

De même, avec 4 chiffres, les nombres de moins de 4 chiffres sont traités comme des nombres à 4 chiffres. Par exemple, le nombre 75 est traité comme 0075. Il y a %2 valeurs de départ pour les nombres à 4 chiffres.

Au cours du calcul, les nombres de départ à 3 ou 4 chiffres peuvent donner des résultats intermédiaires qui ont moins de chiffres&#xa0;; ils sont eux aussi traités comme des nombres à 3 ou 4 chiffres.

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 symétriques, %2 presque symétriques, %3 inexpliqués</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%1 sur %2 suivent le doublement</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>Vérifié pour les bases %1 (%2 bases)&#xa0;: %3 le satisfont&#xa0;; exceptions&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>Quatre chiffres, bases B = 2 (mod 4) à partir de 10 dont la moitié est dans l&apos;intervalle&#xa0;: le recensement de la base B est celui de la base B/2.</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>Quatre chiffres, bases à partir de 3&#xa0;: au plus un point fixe autre que 0.</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>Trois chiffres&#xa0;: un attracteur autre que 0 reçoit toute valeur de départ qui n&apos;est pas un nombre aux chiffres tous égaux&#xa0;: un point fixe en base paire, un cycle de 2 en base impaire.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>Quatre chiffres, bases impaires supérieures à 3&#xa0;: chaque cycle sauf celui de 0 a la longueur de l&apos;orbite de sa paire de résidus par doublement, et les cycles sont ceux du doublement sur les paires non ordonnées de classes distinctes non nulles modulo ±1.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>Quatre chiffres, bases impaires supérieures à 5&#xa0;: le plus long cycle a autant de termes que le plus petit m tel que 2^m = ±1 (mod B).</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>Quatre chiffres, nombres premiers p supérieurs à 5&#xa0;: le plus long cycle a (p - 1)/2 termes exactement quand le plus petit m tel que 2^m = ±1 (mod p) vaut (p - 1)/2.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>Quatre chiffres, bases impaires supérieures à 3&#xa0;: le plus long cycle a au plus (B - 1)/2 termes, et autant seulement si B est premier.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>Quatre chiffres, bases impaires supérieures à 3&#xa0;: toute valeur de départ qui n&apos;est pas un nombre aux chiffres tous égaux est sur son cycle après au plus 4 étapes.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>Base %1, %2 chiffres&#xa0;: %3 cycles, le plus long de longueur %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1&#xa0;; un seul attracteur reçoit toutes les valeurs de départ sauf les nombres aux chiffres tous égaux</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>Base&#xa0;%1,&#xa0;%2 chiffres&#xa0;: en cours de recherche</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>Base&#xa0;%1,&#xa0;%2 chiffres&#xa0;: hors de portée de cette vue&#xa0;; numora --atlas compte plus loin</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>Atlas de toutes les bases</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>Les bases vers le bas, les chiffres vers la droite&#xa0;: chaque case donne le nombre de cycles, et plus sa couleur est soutenue, plus il y en a&#xa0;; • marque un seul attracteur qui reçoit toutes les valeurs de départ sauf les nombres aux chiffres tous égaux. Choisissez une case pour explorer sa routine.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>Toutes les routines à portée sont trouvées&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>Recherche des cycles&#xa0;:&#xa0;%1 routines sur&#xa0;%2.</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 n&apos;est pas une tranche d&apos;étude&#xa0;; rangez les tranches dans un dossier à part.</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 est endommagé&#xa0;; sa tranche est comptée à nouveau.</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 est une tranche d&apos;une autre étude&#xa0;; rangez chaque étude dans un dossier à part.</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 contient la tranche&#xa0;%2 sous le nom de la tranche&#xa0;%3&#xa0;; gardez chaque tranche sous son propre nom.</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1 : aucun code QR n&apos;a pu y être lu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1 : %n code QR trouvé, lus : %2.</numerusform>
            <numerusform>%1 : %n codes QR trouvés, lus : %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1 : %n code QR trouvé, lus : %2, illisibles : %3.</numerusform>
            <numerusform>%1 : %n codes QR trouvés, lus : %2, illisibles : %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1 : le fichier est trop volumineux pour être lu : %2 Mo, alors que %3 Mo au plus sont lus.</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1 : l&apos;image est trop grande pour être lue : %2 × %3 pixels, alors que %4 mégapixels et %5 pixels de côté au plus sont lus.</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1 : l&apos;image est endommagée ou incomplète, et ne peut pas être lue.</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1 : le fichier n&apos;est pas une image.</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 n&apos;est pas un fichier de classe Numora.</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 est endommagé&#xa0;: son nom ou ses codes ne sont pas des textes tels que Numora les écrit.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 a été enregistré par une version plus récente de Numora&#xa0;: mettez Numora à jour pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 contient %2 codes&#xa0;: un fichier de classe en contient au plus %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 est trop volumineux pour un fichier de classe&#xa0;: un fichier de classe fait au plus %2&#xa0;Mo.</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 est endommagé&#xa0;: il s&apos;arrête trop tôt, comme un fichier coupé pendant une copie.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 est endommagé&#xa0;: il ne peut pas être lu au-delà de l&apos;octet %2.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>Supprimer de ce navigateur la classe «&#xa0;%1&#xa0;» et son %n code&#xa0;? Cette action est irréversible.</numerusform>
            <numerusform>Supprimer de ce navigateur la classe «&#xa0;%1&#xa0;» et ses %n codes&#xa0;? Cette action est irréversible.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1 à&#xa0;%2 chiffres, graine&#xa0;%3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1 en base&#xa0;%2 à&#xa0;%3 chiffres, graine&#xa0;%4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>Exercices terminés (sur&#xa0;%1)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Étapes justes du premier coup</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Example: pupil</source>
        <translation>Exemple&#xa0;: élève</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Réponse écrite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>Message affiché à l&apos;élève</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>Élèves avec une erreur</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise</source>
        <comment>%n exercises</comment>
        <translation>
            <numerusform>%n exercice</numerusform>
            <numerusform>%n exercices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3 steps</source>
        <translation>%1, de&#xa0;%2 à&#xa0;%3 étapes</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>Le code de l&apos;élève n°&#xa0;%1 est laissé hors du bilan&#xa0;: son travail ne peut pas être refait.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>Élève n°&#xa0;%1&#xa0;: ce code est d&apos;une autre fiche d&apos;exercices (%2)&#xa0;; la classe travaille sur %3.</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>Élève n°&#xa0;%1&#xa0;: ce code a déjà été ajouté.</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>Élève n°&#xa0;%1&#xa0;: ce code est un travail plus ancien que celui déjà dans la classe, qui le prolonge.</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>L&apos;élève n°&#xa0;%1 a déjà rendu un autre travail&#xa0;: les deux codes sont gardés et signalés, et c&apos;est ce dernier qui compte.</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>Élève n°&#xa0;%1&#xa0;: remplacé par un rendu plus récent, %2 sur %3 terminés.</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>Élève n°&#xa0;%1 ajouté&#xa0;: %2 sur %3 terminés.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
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
        <translation>rendu deux fois&#xa0;: ce code compte</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>rendu deux fois&#xa0;: c&apos;est un code plus récent qui compte</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Élèves l&apos;ayant faite</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>Erreurs de ces élèves</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Étapes nécessaires</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>Élèves l&apos;ayant terminé</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>Classe sans nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Fiche d&apos;exercices</translation>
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
        <translation>Lire des codes QR</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Ouvrir une classe</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Classe Numora (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>Les codes de cette classe ne sont dans aucun fichier. La fermer et les perdre&#xa0;?</translation>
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
        <translation>Les codes de rendu des élèves, un par ligne, saisis ou collés&#xa0;; Ctrl+Entrée les ajoute</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>Lire des codes QR…</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>Lire des codes de rendu sur des images de leurs codes QR&#xa0;: photos ou captures d&apos;écran</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>Erreurs dans toute la classe</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>Exercices avec le plus d&apos;erreurs</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>Ouvrir une classe…</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>Enregistrer la classe…</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>Enregistrer le bilan…</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>En CSV pour le carnet de notes, ou en classeur</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>Imprimer le bilan…</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>Codes ajoutés&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>La classe travaille sur&#xa0;%1.</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>Pas encore de code&#xa0;: le premier code valable fixe la série de la classe.</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Classe&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir&#xa0;%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Classe Numora (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Fichier Microsoft Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>Valeurs de départ par variante</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>Conservés, non lus</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>Codes du fichier de classe que cette version de Numora ne sait pas lire&#xa0;: ils restent tels quels dans le fichier jusqu&apos;à ce que vous les retiriez</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>Retirer le code choisi de la classe et de son fichier</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>Partager cette classe sur le réseau…</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>Les élèves ouvrent une adresse sur leurs propres appareils, et leur travail s&apos;affiche ici au fur et à mesure</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>Exercice&#xa0;%1&#xa0;: son erreur&#xa0;%2 n&apos;a pas pu se produire dans cet exercice.</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>Exercice&#xa0;%1&#xa0;: son erreur&#xa0;%2 indique l&apos;étape&#xa0;%3&#xa0;; l&apos;exercice en a&#xa0;%4.</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>L&apos;exercice&#xa0;%1 indique une erreur dans la colonne&#xa0;%2&#xa0;; ses nombres ont %3&#xa0;chiffres.</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>L&apos;exercice&#xa0;%1 nomme le chiffre&#xa0;%2, que la base&#xa0;%3 n&apos;a pas.</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>L&apos;exercice&#xa0;%1 indique %2&#xa0;étapes&#xa0;; il en a&#xa0;%3.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>L&apos;exercice&#xa0;%1 est marqué «&#xa0;Terminé&#xa0;» après %2 de ses %3&#xa0;étapes.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>L&apos;exercice&#xa0;%1 est marqué fini, mais jamais «&#xa0;Terminé&#xa0;».</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>Ce code indique une fiche que Numora ne peut pas faire&#xa0;: %1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>Ce code indique %1&#xa0;exercices&#xa0;; sa fiche en a&#xa0;%2.</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>L&apos;exercice&#xa0;%1 a été commencé avant que l&apos;exercice&#xa0;%2 soit fini.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>Avec quatre chiffres, l&apos;atlas va jusqu&apos;à la base %1, et non %2.</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>Avec --atlas&#xa0;: vérifier base par base les énoncés sur trois et quatre chiffres, et afficher chacun avec les bases vérifiées et toutes les exceptions.</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>Avec --atlas&#xa0;: ajouter la prépériode de chaque routine à trois et quatre chiffres (le plus grand nombre d&apos;étapes qu&apos;une valeur de départ demande pour atteindre son cycle) et, pour quatre chiffres, les étiquettes de ses cycles&#xa0;: en base impaire combien suivent le doublement des paires de résidus, en base paire combien sont symétriques, presque symétriques ou inexpliqués.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>Dresse la table de la routine de Kaprekar pour les nombres à trois et à quatre chiffres.
Sans option, ouvre la fenêtre avec la table à quatre chiffres.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>Écrit la table dans le classeur &lt;file&gt; (.xlsx) et quitte, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>Étudie exactement la routine de --base et --digits&#xa0;: ses cycles, combien de valeurs de départ aboutissent à chacun et combien d&apos;étapes il leur faut. Affiche un rapport et quitte.</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>Affiche le chemin de &lt;value&gt; (dans les chiffres de la base) jusqu&apos;à son cycle, une soustraction par ligne, et quitte.</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>Écrit la table dans le fichier PDF &lt;file&gt; et quitte, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>Avec --worksheet&#xa0;: le nombre d&apos;exercices, de %1 à %2 (par défaut %3).</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>Avec --worksheet&#xa0;: la graine dont sont tirées les valeurs de départ&#xa0;; la même graine donne la même fiche (par défaut&#xa0;: une nouvelle, imprimée sur la fiche).</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>Avec --worksheet&#xa0;: sans le corrigé.</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>Avec --worksheet&#xa0;: les variantes 1 à n dans un seul fichier, une fiche par variante et tous les corrigés à la fin&#xa0;; pour une plateforme de quiz, une catégorie par variante. Avec --host-class&#xa0;: chaque élève la sienne selon son numéro.</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base doit valoir de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits doit être un nombre entier, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey et --path s&apos;emploient l&apos;un sans l&apos;autre.</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save s&apos;emploie sans --survey ni --path.</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1 s&apos;emploie sans --save, --survey ni --path.</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf et --worksheet s&apos;emploient l&apos;un sans l&apos;autre.</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant et --variants s&apos;emploient l&apos;un sans l&apos;autre.</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 s&apos;emploie seulement avec --worksheet.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count doit valoir de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed doit être un nombre entier, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits doit valoir %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save demande un nom de fichier.</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora&#xa0;: %1 Voir «&#xa0;numora --help&#xa0;».
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>Trouve tous les cycles de la routine de --base et --digits, bien au-delà des limites de l&apos;étude, sans compter les valeurs de départ&#xa0;; --digits peut être un intervalle comme 5-100, pour un tableau d&apos;une ligne par nombre de chiffres. Affiche un rapport et quitte.</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits doit être un nombre entier ou un intervalle comme 5-100, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles s&apos;emploie seulement avec --base, --digits et --json.</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json s&apos;emploie seulement avec --survey ou --cycles.</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>Avec --survey&#xa0;: garde chaque tranche terminée du décompte dans le dossier &lt;dir&gt;, pour qu&apos;une étude interrompue puis relancée avec le même dossier reprenne là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint s&apos;emploie seulement avec --survey.</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>Écrit une fiche d&apos;exercices pour une classe dans &lt;file&gt;&#xa0;: un PDF, les exercices et le corrigé sur des pages à part&#xa0;; ou, pour un nom finissant par .xml ou .gift, les exercices et leurs réponses en Moodle XML ou GIFT pour une plateforme de tests.</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>Avec --worksheet ou --host-class&#xa0;: seulement les valeurs de départ qui demandent ce nombre d&apos;étapes, par ex. 5 ou 5-7.</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>Avec --worksheet&#xa0;: variante&#xa0;%1 à&#xa0;%2 de la fiche, pour une classe&#xa0;: les mêmes étapes, d&apos;autres valeurs de départ.</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps doit être un nombre d&apos;étapes ou un intervalle comme 5-7, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 doit valoir de&#xa0;%2 à&#xa0;%3, et non «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>La table des nombres à &lt;n&gt; chiffres&#xa0;:&#xa0;%1 (par défaut&#xa0;%2). Avec --survey, tout nombre de chiffres dans les limites de l&apos;étude&#xa0;; avec --path, jusqu&apos;à 1000&#xa0;; avec --worksheet, de 2 à&#xa0;%3.</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>La base de --survey et --path&#xa0;: de&#xa0;%1 à&#xa0;%2 (par défaut 10)&#xa0;; chiffres 0-9, puis A-Z. Avec --worksheet&#xa0;: de&#xa0;%1 à&#xa0;%3.</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base s&apos;emploie seulement avec --survey, --path, --cycles ou --worksheet.</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>Trouve les cycles de chaque routine de --bases et --digits, chacun un nombre ou un intervalle (par défaut&#xa0;: bases 2 à 36, chacune aussi loin que va l&apos;atlas)&#xa0;: une ligne par routine, avec les longueurs de ses cycles et si un seul attracteur reçoit toutes les valeurs de départ sauf les nombres aux chiffres tous égaux. Affiche le tableau et quitte.</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>Avec --atlas&#xa0;: les bases, une seule ou un intervalle comme 2-36.</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>Avec --atlas&#xa0;: afficher du CSV au lieu du tableau.</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>Avec --atlas&#xa0;: écrire aussi un fichier b à la manière de l&apos;OEIS pour chaque base et chaque colonne dans le dossier &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>Avec --survey, --cycles ou --atlas&#xa0;: afficher du JSON au lieu du rapport.</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles demande un dossier.</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases doit être une base de&#xa0;%1 à&#xa0;%2 ou un intervalle comme 2-36, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas s&apos;emploie seulement avec --bases, --digits, --json, --csv, --bfiles, --theory et --claims.</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json et --csv s&apos;emploient l&apos;un sans l&apos;autre.</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 s&apos;emploie seulement avec --atlas.</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits «&#xa0;%1&#xa0;» va à rebours&#xa0;; écrivez d&apos;abord le plus petit nombre&#xa0;: %2-%3.</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>Écrit les exercices de la fiche dans &lt;file&gt; en paquet SCORM pour une plateforme d&apos;apprentissage&#xa0;: Entraînement, avec le score de chaque élève et chaque étape dans son carnet de notes. Accepte les options de --worksheet.</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>Avec --scorm&#xa0;: 1.2 (par défaut, que toute plateforme lit) ou 2004.</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>Avec --scorm&#xa0;: le pourcentage d&apos;étapes justes du premier coup qu&apos;un élève doit atteindre pour réussir (par défaut&#xa0;: aucun&#xa0;; terminé une fois fini).</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm, --worksheet et --pdf s&apos;emploient l&apos;un sans l&apos;autre.</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 s&apos;emploie seulement avec --scorm.</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version doit valoir 1.2 ou 2004, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass doit être un pourcentage, de 0 à 100, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>Partager une classe avec les appareils des élèves sur le réseau de la salle, sans fenêtre, jusqu&apos;à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>Avec --host-class : le fichier de la classe en direct, repris s&apos;il existe.</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>Avec --host-class : le port, %1 par défaut.</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>Avec --host-class&#xa0;: la seule adresse du partage&#xa0;; par défaut, les adresses du réseau local.</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class demande --class et un nom de fichier.</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port doit valoir de 1 à 65535, et non « %1 ».</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind doit être une adresse comme 127.0.0.1, et non « %1 ».</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>Avec --host-class et --key&#xa0;: utiliser HTTPS avec ce certificat (PEM).</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>Avec --host-class et --cert : la clé privée du certificat (PEM).</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class ne va qu&apos;avec --class, --port, --bind, --cert, --key et les options de la fiche --base, --digits, --count, --seed, --steps et --variants.</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class, --port, --bind, --cert et --key ne vont qu&apos;avec --host-class.</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert et --key vont ensemble.</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Preperiod</source>
        <translation>Prépériode</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Le plus long</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>Sans zéro à gauche</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1&#xa0;: longueur %2, avec un zéro à gauche</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1&#xa0;: longueur %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>Cycles&#xa0;: %1, éléments&#xa0;: %2, avec un zéro à gauche&#xa0;: %3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>Attracteur unique</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Longueurs&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>Longueurs trouvées pour&#xa0;%1 chiffres&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>Aucun cycle de longueur 6 pour&#xa0;%1 chiffres.</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>Un cycle de longueur 6 apparaît pour la première fois à %1 chiffres.</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>La longueur %1 apparaît pour la première fois à %n chiffre</numerusform>
            <numerusform>La longueur %1 apparaît pour la première fois à %n chiffres</numerusform>
        </translation>
    </message>
    <message>
        <source>Tuples</source>
        <translation>Tuples</translation>
    </message>
    <message>
        <source>Periodic tuples</source>
        <translation>Tuples périodiques</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>Lengths without a leading zero</source>
        <translation>Longueurs sans zéro à gauche</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>Plus petit élément de chaque longueur</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>Longueurs sans zéro à gauche&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>Plus petit élément de chaque longueur sans zéro à gauche&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>Tuples&#xa0;: %1, tuples périodiques&#xa0;: %2, SHA-256&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>Sans zéro à gauche, la longueur %1 apparaît pour la première fois à %n chiffre</numerusform>
            <numerusform>Sans zéro à gauche, la longueur %1 apparaît pour la première fois à %n chiffres</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1, commit %2, sur %3 rangs MPI, le %4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1, commit %2, sur %3 fils d&apos;exécution, le %4</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Commande&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DemonstrateWindow</name>
    <message>
        <source>Demonstrate</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Départ&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>What comes next?</source>
        <translation>Et ensuite&#xa0;?</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>Cacher chaque résultat jusqu&apos;à la touche suivante, pour que la classe réponde d&apos;abord (N)</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Montrer la routine à une classe au vidéoprojecteur, une étape partielle par touche (F11&#xa0;: plein écran)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>Colonne&#xa0;%1 en partant de la droite&#xa0;:&#xa0;%2, moins le 1 prêté, et 1 emprunté à la colonne suivante&#xa0;:&#xa0;%3 −&#xa0;%4 =&#xa0;%5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>Colonne&#xa0;%1 en partant de la droite&#xa0;:&#xa0;%2 est plus petit que&#xa0;%3, on emprunte donc 1 à la colonne suivante&#xa0;:&#xa0;%4 −&#xa0;%3 =&#xa0;%5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>Colonne&#xa0;%1 en partant de la droite&#xa0;:&#xa0;%2, moins le 1 prêté, fait&#xa0;%3&#xa0;:&#xa0;%3 −&#xa0;%4 =&#xa0;%5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>Colonne&#xa0;%1 en partant de la droite&#xa0;:&#xa0;%2 −&#xa0;%3 =&#xa0;%4.</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>Tous les chiffres de&#xa0;%1 sont les mêmes, la différence vaut donc 0 tout de suite&#xa0;: choisissez un nombre avec au moins deux chiffres différents.</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Partez de&#xa0;%1.</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>Les chiffres de&#xa0;%1 du plus grand au plus petit&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>Et du plus petit au plus grand&#xa0;:&#xa0;%1. Soustrayez&#xa0;:&#xa0;%2 −&#xa0;%1.</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>La différence,&#xa0;%1, est le nombre suivant.</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1&#xa0;: la routine s&apos;arrête ici, après&#xa0;%2.</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 revient&#xa0;: la routine s&apos;arrête ici, après&#xa0;%2.</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   Étapes&#xa0;:&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>Table de la routine de Kaprekar</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>Dresser la table de la routine de Kaprekar pour les nombres à trois et à quatre chiffres</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1&#xa0;: %2 valeurs de départ, %3, au plus %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>Étude en cours&#xa0;: %1 …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>Étude impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 «&#xa0;Suivre&#xa0;» montre le chemin de n&apos;importe lequel de ses nombres.</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>Pas de carte&#xa0;: elle montre au plus %1 valeurs de départ.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1&#xa0;: %2 valeurs de départ, %3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1 (cycle de longueur %2)</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>et %1 de plus dans la table</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1&#xa0;: aucune valeur de départ de la table, ces nombres mènent à 0</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>une valeur de départ, p. ex. 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>Étapes&#xa0;: </translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>Attracteurs&#xa0;: </translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1&#xa0;: %2&#xa0;; les valeurs de départ sont comptées jusqu&apos;à %3 chiffres</translation>
    </message>
    <message numerus="yes">
        <source>%n attractor</source>
        <comment>%n attractors</comment>
        <translation>
            <numerusform>%n attracteur</numerusform>
            <numerusform>%n attracteurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 done</source>
        <translation>%1 %2 effectué</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>Lignes&#xa0;: les premiers chiffres&#xa0;; colonnes&#xa0;: %n seul chiffre, le dernier. Cliquez sur une case, ou appuyez sur Entrée dessus, pour la retrouver dans la table.</numerusform>
            <numerusform>Lignes&#xa0;: les premiers chiffres&#xa0;; colonnes&#xa0;: les %n derniers. Cliquez sur une case, ou appuyez sur Entrée dessus, pour la retrouver dans la table.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>Lignes&#xa0;: les premiers chiffres&#xa0;; colonnes&#xa0;: %n seul chiffre, le dernier. Cliquez sur une case, ou appuyez sur Entrée dessus, pour la suivre.</numerusform>
            <numerusform>Lignes&#xa0;: les premiers chiffres&#xa0;; colonnes&#xa0;: les %n derniers. Cliquez sur une case, ou appuyez sur Entrée dessus, pour la suivre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExploreWindow</name>
    <message>
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>étapes</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>attracteur</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Couleur selon</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>Enregistrer l&apos;étude dans un classeur (.xlsx)</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>Progression de l&apos;étude</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>Arrêter l&apos;étude (Échap)</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Attracteurs</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>Couleur &amp;selon&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>S&amp;uivre&#xa0;:</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>S&apos;entraîner sur cette routine</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>Faire cette routine étape par étape, chaque étape vérifiée&#xa0;: bases jusqu&apos;à 16, jusqu&apos;à 6 chiffres</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>Montrer la routine à une classe au vidéoprojecteur, une étape partielle par touche, à partir du nombre suivi</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>&amp;Atlas</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>Toutes les bases et tous les nombres de chiffres d&apos;un coup d&apos;œil&#xa0;: combien de cycles a chaque routine, et où un seul attracteur reçoit toutes les valeurs de départ</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>La saisie est hors limites</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>Saisie invalide&#xa0;: tous les chiffres sont égaux</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>La valeur a été trouvée</translation>
    </message>
    <message>
        <source>The numora is </source>
        <translation>La constante de Kaprekar est </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Type or paste a hand-in code.</source>
        <translation>Saisissez ou collez un code de rendu.</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>Groupe %1&#xa0;: %2 n&apos;est pas un caractère des codes de rendu.</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>Le groupe %1 ne se vérifie pas&#xa0;: un de ses caractères a été mal saisi ou mal lu.</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>Le code s&apos;arrête trop tôt&#xa0;: il manque un groupe.</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>Ce n&apos;est pas un code de rendu de Numora.</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>Ce code vient d&apos;une version plus récente de Numora&#xa0;: mettez Numora à jour pour le lire.</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>Votre numéro est un nombre entier de %1 à %2&#xa0;: celui que votre professeur vous a donné.</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>C&apos;est plus long que tout code de rendu.</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>La vue de classe accepte au plus %1&#xa0;codes à la fois&#xa0;: ajoutez-les en plusieurs fois.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>Les lignes %1 à %2 semblent former un seul code sur plusieurs lignes&#xa0;; lues ensemble&#xa0;: %3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>Ce texte est trop long pour être ajouté en une fois (au plus %1&#xa0;Mo)&#xa0;: ajoutez les codes classe par classe.</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>Carte de toutes les valeurs de départ</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 cases, une par nombre</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1&#xa0;: %2 y manque</translation>
    </message>
</context>
<context>
    <name>NumberInWords</name>
    <message>
        <source>no</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>Enregistrer la table dans un classeur (Ctrl+S)</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>Une carte de toutes les valeurs de départ et du nombre d&apos;étapes qu&apos;il leur faut, pour toute base et tout nombre de chiffres</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>À propos de Numora (F1)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base&#xa0;:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>Copier un lien vers ce qui est affiché</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>Suivre&#xa0;:</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Exercices&#xa0;:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine&#xa0;:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Couleur selon&#xa0;:</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>Document&#xa0;:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>S&apos;entraîner sur ces exercices</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>La soustraction posée</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>Cette série a été modifiée dans un autre onglet&#xa0;: cet onglet n&apos;enregistre donc plus son travail. Rechargez la page pour reprendre le travail de l&apos;autre onglet.</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Une nouvelle version de Numora est prête.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>Lire des codes de rendu avec la caméra (l&apos;accès n&apos;est demandé qu&apos;à ce moment-là)</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Arrêter de scanner</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Ce que voit la caméra</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>Présentez à la caméra le code QR de chaque élève&#xa0;; chaque code lu est ajouté.</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>La caméra ne peut pas être utilisée ici&#xa0;:&#xa0;%1 Les codes peuvent toujours être saisis, collés ou lus sur des images.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>Pour le carnet de notes ou un tableur&#xa0;: une ligne par élève, les totaux au format nombre</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>Enregistrer en classeur</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>Enregistrer en Moodle XML</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>Enregistrer en GIFT</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>La routine, une étape partielle par touche&#xa0;: flèche droite, Espace ou Page suivante pour avancer, flèche gauche ou Page précédente pour revenir</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>Étapes de&#xa0;:</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>Étapes jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante&#xa0;:</translation>
    </message>
    <message>
        <source>Variants 1 to %1</source>
        <translation>Variantes 1 à %1</translation>
    </message>
    <message>
        <source>Only starting values that need this many steps; empty: any</source>
        <translation>Seulement les valeurs de départ qui demandent ce nombre d&apos;étapes&#xa0;; vide&#xa0;: indifférent</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>Télécharger le fichier de la classe, avec tous ses codes&#xa0;: il s&apos;ouvre sur un autre ordinateur, dans la page ou dans le logiciel</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>Supprimer la classe…</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>Classes conservées</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nom de la classe</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>Classe du %1</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>Un problème est survenu dans la vue de la classe (%1). Les codes conservés dans ce navigateur sont en sécurité&#xa0;; la vue a redémarré.</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>Ce navigateur ne conserve pas les codes&#xa0;: enregistrez le fichier de la classe (Enregistrer la classe…) avant de fermer la page, pour ne perdre aucun code.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>La classe «&#xa0;%1&#xa0;» est ouverte. Codes qu&apos;elle contient&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>La plateforme d&apos;apprentissage n&apos;a pas pris votre dernière réponse. Elle est gardée ici et sera envoyée de nouveau avec la suivante.</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>Aucune plateforme d&apos;apprentissage n&apos;a été trouvée&#xa0;: votre travail reste dans ce navigateur.</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>Enregistrer pour SCORM 1.2</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>Enregistrer pour SCORM 2004</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>Tapez votre numéro puis appuyez sur Entrée&#xa0;: votre professeur voit alors votre travail au fur et à mesure.</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>Votre professeur voit votre travail au fur et à mesure.</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>En attente d&apos;envoi : %1. Numora les envoie dès que le réseau revient ; continuez à travailler.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Note minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>Tapez d&apos;abord votre numéro&#xa0;: vos exercices en dépendent.</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>Rejoindre la classe</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>Le mot de la classe au tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>Ce n&apos;est pas le mot de la classe&#xa0;: regardez le tableau et tapez-le de nouveau.</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Trop de mots erronés&#xa0;: attendez une minute, puis tapez de nouveau le mot.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>L&apos;ordinateur du professeur ne répond pas&#xa0;: vérifiez le réseau et réessayez.</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>Une valeur de départ a besoin d&apos;au moins un chiffre.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 n&apos;est pas un nombre en base %2&#xa0;: %3 n&apos;est pas un chiffre de la base %2.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 n&apos;est pas un nombre en base %2&#xa0;: un caractère n&apos;est pas un chiffre de la base %2.</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 a %2 chiffres&#xa0;; %3 en accepte au plus %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>The routine ended at %1: press Done and count the steps.</source>
        <translation>La routine s&apos;est arrêtée à %1&#xa0;: appuyez sur «&#xa0;Terminé&#xa0;» et comptez les étapes.</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 est revenu, la routine s&apos;arrête donc là&#xa0;: appuyez sur «&#xa0;Terminé&#xa0;» et comptez les étapes.</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>Pas encore&#xa0;: continuez jusqu&apos;à ce que la différence soit %1.</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>Pas encore&#xa0;: continuez jusqu&apos;à ce qu&apos;un nombre de cet exercice revienne.</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>Écrivez le nombre d&apos;étapes nécessaires, en nombre entier.</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>Pas %1&#xa0;: comptez les soustractions jusqu&apos;au premier %2.</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>Pas %1&#xa0;: comptez les étapes jusqu&apos;à ce que les nombres atteignent leur cycle.</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>Exercices terminés&#xa0;: %1 sur %2. Étapes justes du premier coup&#xa0;: %3 sur %4. Indices&#xa0;: %5. Graine&#xa0;: %6.</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>une étape après la fin</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>«&#xa0;Terminé&#xa0;» trop tôt</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>les étapes nécessaires mal comptées</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>les étapes nécessaires non écrites en chiffres</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>un caractère qui n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>un zéro à gauche oublié</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>un chiffre de trop</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>un chiffre manquant</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>un chiffre écrit trop souvent</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>des chiffres dans le désordre</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>une retenue non soustraite</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>une retenue soustraite deux fois</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>une retenue soustraite sans raison</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>le plus petit chiffre soustrait du plus grand</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>une colonne de la différence fausse</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>Exercice %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>Exercice %1, étape %2&#xa0;: %3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>Exercice %1&#xa0;: le nombre d&apos;étapes</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>Cette série n&apos;est pas terminée. La fermer et perdre le travail fait&#xa0;?</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>Nouveaux exercices</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>Tirer de nouveaux exercices d&apos;une nouvelle graine</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>Chiffres, du plus grand au plus petit</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>Chiffres, du plus petit au plus grand</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Afficher un indice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Étapes nécessaires&#xa0;:</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Étapes nécessaires</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>Exercice %1 sur %2&#xa0;: commencez par %3</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Ordre décroissant</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Ordre croissant</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>Bravo&#xa0;! Voici l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>La routine s&apos;arrête quand un nombre de cet exercice revient&#xa0;: appuyez alors sur «&#xa0;Terminé&#xa0;».</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>À partir de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>Imprimer le récapitulatif…</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Rendre</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>Afficher votre travail jusqu&apos;ici sous forme de code pour votre professeur</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>Votre numéro&#xa0;:</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Votre numéro</translation>
    </message>
    <message>
        <source>Hand-in code</source>
        <translation>Code de rendu</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>A QR code of the same hand-in code, for your teacher&apos;s camera</source>
        <translation>Un code QR qui porte le même code de rendu, pour la caméra de votre professeur</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>Montrez ce code à votre professeur, qui peut aussi le scanner.</translation>
    </message>
    <message>
        <source>Hand-in code: %1</source>
        <translation>Code de rendu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>Kaprekar routine, %1 digits: %2 starting values</source>
        <translation>Routine de Kaprekar, nombres à %1 chiffres&#xa0;: %2 valeurs de départ</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>Fiche d&apos;exercices sur la routine de Kaprekar, nombres à %1 chiffres</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Graine %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>Fiche graine %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>Fiche graine %1 variante %2</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>Fiche graine %1 variantes 1-%2</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  Partez de %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>Corrigé (graine %1)</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 en tout</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nom&#xa0;: ______________________________    Date&#xa0;: ________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>étapes</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>variante %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>de&#xa0;%1 à&#xa0;%2 étapes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1,&#xa0;%2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>Corrigé (graine&#xa0;%1,&#xa0;%2)</translation>
    </message>
    <message>
        <source>%1. %2:</source>
        <translation>%1. %2&#xa0;:</translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1;</source>
        <translation>%1&#xa0;;</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, base %1, %2 digits</source>
        <translation>Fiche d&apos;exercices sur la routine de Kaprekar, base&#xa0;%1, nombres à&#xa0;%2 chiffres</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>La table</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>Une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Corrigé</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>&amp;Document&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Exercices&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>&amp;S&apos;entraîner sur ces exercices</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>Faire ces exercices étape par étape, chaque étape vérifiée</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>En&amp;registrer pour un test…</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>Les exercices et leurs réponses en Moodle XML ou GIFT, pour la plateforme de tests de l&apos;établissement</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>Enregistrer pour un test</translation>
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
        <translation>indifférent</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>Étapes de</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>Étapes jusqu&apos;à</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>Une autre fiche avec les mêmes étapes, pour le voisin de table&#xa0;: la même graine et la même variante donnent la même fiche</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>Variantes &amp;1 à %1</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>Une fiche pour chaque variante, de 1 à celle choisie, dans un seul document, et tous les corrigés à la fin</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>Étapes &amp;jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante&#xa0;:</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>É&amp;tapes de&#xa0;:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base&#xa0;:</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>C&amp;hiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>Enregistrer pour une p&amp;lateforme d&apos;apprentissage…</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>L&apos;entraînement sur ces exercices en paquet SCORM, avec le score de chaque élève et chaque étape dans le carnet de notes de la plateforme</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>Enregistrer pour une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>Paquet SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>Paquet SCORM 2004 (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>Note &amp;minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>Note minimale (pourcentage d&apos;étapes justes du premier coup)</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>Le pourcentage d&apos;étapes justes du premier coup qu&apos;un élève doit atteindre pour réussir, dans le carnet de notes de la plateforme d&apos;apprentissage&#xa0;; aucune&#xa0;: terminé une fois fini</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>Partez de&#xa0;%1.</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>Étape&#xa0;%1&#xa0;:</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Exercice&#xa0;%1</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Étapes nécessaires&#xa0;:</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora&#xa0;:&#xa0;%1,&#xa0;%2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>Exercice&#xa0;%1, étape&#xa0;%2</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>Exercice&#xa0;%1, étapes nécessaires</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>La base %1 va jusqu&apos;à 3 chiffres pour ses cycles, et non 4.</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>Au-delà de la base 36, les cycles prennent 3 ou 4 chiffres, et non %1.</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>La base doit valoir de 2 à 36, et non %1.</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>Le nombre de chiffres doit valoir au moins 1, et non %1.</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>Un chemin compte au plus %1 chiffres, et non %2.</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>La base %1 va jusqu&apos;à %2 chiffres dans l&apos;étude, et non %3.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>Base %1, %2 chiffres</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>La base %1 va jusqu&apos;à %2 chiffres pour ses cycles, et non %3.</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>Base %1, %n chiffre</numerusform>
            <numerusform>Base %1, %n chiffres</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>La base&#xa0;%1 va jusqu&apos;à&#xa0;%2 chiffres pour un recensement de ses cycles, et non&#xa0;%3.</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>L&apos;entraînement pour une plateforme d&apos;apprentissage n&apos;est pas installé dans %1&#xa0;: scripts/build-web.sh l&apos;y construit.</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>La note minimale doit être un pourcentage entier de 0 à 100, et non «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>Valeurs de départ selon le nombre d&apos;étapes</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>Écrivez ici la différence.</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>Écrivez ici les chiffres de %1.</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 n&apos;est pas un chiffre de la base %2.</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>Un espace n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>Le signe moins n&apos;est pas un chiffre.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>Dans la colonne %1 en partant de la droite, la retenue prise par la colonne à sa droite a été soustraite deux fois.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>Dans la colonne %1 en partant de la droite, la retenue prise par la colonne à sa droite n&apos;a pas été soustraite.</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Gardez chaque zéro&#xa0;: ici, les nombres ont %1 chiffres, zéros à gauche compris.</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Trop de chiffres&#xa0;: ici, les nombres ont %1 chiffres, zéros à gauche compris.</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>Il manque le chiffre %1 de %2.</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 n&apos;a pas de chiffre %2.</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>Le chiffre %1 est écrit plus de fois qu&apos;il n&apos;apparaît dans %2.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>Ce sont les chiffres de %1, mais pas du plus grand au plus petit.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>Ce sont les chiffres de %1, mais pas du plus petit au plus grand.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>La colonne %1 en partant de la droite a 1 de trop&#xa0;: la retenue prise par la colonne à sa droite n&apos;a pas été soustraite.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>La colonne %1 en partant de la droite a 1 de moins&#xa0;: une retenue a été soustraite alors qu&apos;il n&apos;y en avait pas.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>Dans la colonne %1 en partant de la droite, %2 est plus petit que %3&#xa0;: empruntez 1 à la colonne suivante au lieu de soustraire %2 de %3.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>Dans la colonne %1 en partant de la droite, %2 moins le 1 prêté donne %3, plus petit que %4&#xa0;: empruntez 1 à la colonne suivante au lieu de soustraire %3 de %4.</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>La colonne %1 en partant de la droite est fausse.</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1&#xa0;: %2 valeurs de départ</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1&#xa0;: longueur %2, %3 (%4), au plus %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Étapes nécessaires&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>Au plus %1&#xa0;; la plus petite valeur de départ qui en demande autant est %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>L&apos;étape %1 atteint le point fixe %2.</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>L&apos;étape %1 atteint le cycle %2 (longueur %3).</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>Attracteur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>Valeurs de départ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>Nombre maximal d&apos;étapes</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n valeur de départ</numerusform>
            <numerusform>%n valeurs de départ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attractor:</source>
        <comment>%n attractors:</comment>
        <translation>
            <numerusform>%n attracteur&#xa0;:</numerusform>
            <numerusform>%n attracteurs&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurveySheets</name>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Attracteurs</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>Chercher la valeur de départ du champ (Ctrl+F&#xa0;: aller au champ)</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>Une valeur de départ à chercher, p. ex. 6174, ou en hexadécimal après $, p. ex. $3E7&#xa0;; Entrée pour la chercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>3 Digits</source>
        <translation>3 chiffres</translation>
    </message>
    <message>
        <source>4 Digits</source>
        <translation>4 chiffres</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>Imprimer la table ou une fiche d&apos;exercices (Ctrl+P)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>Une carte de toutes les valeurs de départ et du nombre d&apos;étapes qu&apos;il faut à chacune, pour toute base et tout nombre de chiffres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>À propos (F1)</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Fichier Microsoft Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Impossible d&apos;imprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>Faire la routine étape par étape, chaque étape vérifiée (F2)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>Les codes de rendu des élèves et le bilan de la classe</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Montrer la routine à une classe au vidéoprojecteur, une étape partielle par touche (F11&#xa0;: plein écran)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Order</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Start Value</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>Étapes nécessaires</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>non atteint en %1</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>tous les chiffres égaux</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>%1 est atteint à l&apos;étape %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>encore %1 s environ</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>encore %1 min environ</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>Une fiche compte de %1 à %2 exercices, et non %3.</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>Rangez les chiffres du plus grand au plus petit, puis du plus petit au plus grand, soustrayez, et recommencez avec la différence. Gardez les zéros à gauche.</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>Une variante va de 1 à&#xa0;%1, et non&#xa0;%2.</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>Avec&#xa0;%1 chiffres, les valeurs de départ demandent de 1 à&#xa0;%2 étapes&#xa0;: aucune n&apos;en demande de&#xa0;%3 à&#xa0;%4.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>Seules&#xa0;%1 valeurs de départ demandent de&#xa0;%2 à&#xa0;%3 étapes&#xa0;: moins que les&#xa0;%4 exercices demandés.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>Seules&#xa0;%1 valeurs de départ demandent&#xa0;%2&#xa0;: moins que les&#xa0;%3 exercices demandés.</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>En base&#xa0;%1 avec&#xa0;%2 chiffres, les valeurs de départ demandent de 1 à&#xa0;%3 étapes&#xa0;: aucune n&apos;en demande de&#xa0;%4 à&#xa0;%5.</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>Une fiche d&apos;exercices se fait en base 2 à&#xa0;%1 avec 2 à&#xa0;%2 chiffres, pas en base&#xa0;%3 avec&#xa0;%n chiffre.</numerusform>
            <numerusform>Une fiche d&apos;exercices se fait en base 2 à&#xa0;%1 avec 2 à&#xa0;%2 chiffres, pas en base&#xa0;%3 avec&#xa0;%n chiffres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>le texte de la cellule %1 n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>le classeur n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>la feuille %1 n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>le classeur n&apos;a pas pu être écrit en entier</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>Impossible de partager sur %1, port %2.</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>La classe est partagée à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>Impossible de conserver la classe dans %1 : %2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>Cette requête est trop volumineuse pour la classe.</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>Cette requête n&apos;est pas de celles qu&apos;envoie Numora.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>Ce n&apos;est pas l&apos;adresse de la classe : scannez-la ou tapez-la de nouveau depuis le tableau.</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>Trop à la fois : Numora réessaie de lui-même.</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>La classe est complète.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>L&apos;ordinateur du professeur ne peut pas conserver le travail pour l&apos;instant&#xa0;: Numora réessaie de lui-même.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 n&apos;est pas un certificat au format PEM.</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 n&apos;est pas une clé privée au format PEM (RSA ou EC, non chiffrée).</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>Le mot de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Trop de mots erronés&#xa0;: attendez une minute, puis tapez de nouveau le mot.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>Ce n&apos;est pas le mot de la classe&#xa0;: regardez le tableau et tapez-le de nouveau.</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 est endommagé à la ligne %2 : il n&apos;est plus tel que Numora écrit une classe en direct.</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 n&apos;est pas une classe en direct de Numora.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 a été écrit par une version plus récente de Numora&#xa0;: mettez Numora à jour pour le reprendre.</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>Cet appareil n&apos;a pas rejoint la classe : rejoignez-la de nouveau.</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>Ce travail est numéroté dans le désordre.</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>Ce travail n&apos;est pas un code que Numora sait lire.</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>Ce travail porte sur une autre fiche d&apos;exercices que celle de la classe.</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>Ce travail est celui d&apos;un autre élève que celui qui a rejoint la classe.</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>Ce travail porte sur une autre variante que celle que donne le numéro de l&apos;élève.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>La classe sur le réseau</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>Numora ne peut pas partager la classe sur le réseau de cet ordinateur.</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>Les élèves ouvrent cette adresse ou la scannent :</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>La même adresse en code QR</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>Dernière erreur</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>Depuis la dernière étape</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>Élèves au travail en direct</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>Montrer au tableau</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>Présenter l&apos;étape où le plus d&apos;élèves se sont trompés</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>Ajouter à la classe</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>Ajouter à la classe le dernier travail de chaque élève, comme le feraient ses codes</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, appareil %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>A besoin d&apos;aide</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Étapes justes du premier coup</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>Cette installation de Numora n&apos;a pas la page des élèves&#xa0;: installez l&apos;édition pour navigateur à côté (share/numora/web).</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>Adresse tapée à la main&#xa0;? Le mot de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>Variantes 1 à %1, chaque élève la sienne selon son numéro&#xa0;: l&apos;élève 1 fait la variante 1, l&apos;élève 2 la variante 2, et ainsi de suite, en recommençant après %1.</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1 (variante %2)</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>Partager en HTTPS…</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>Partager avec le certificat et la clé privée fournis par l&apos;établissement (fichiers PEM)</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>Le certificat de l&apos;établissement</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>Certificats (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>Sa clé privée</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>Clés privées (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>La base doit valoir de %1 à %2, et non %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un chiffre&#xa0;: au-delà de la base 36, chaque chiffre s&apos;écrit en décimal, comme 12:0:35:7.</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>Un chiffre est vide&#xa0;: écrivez chaque chiffre entre les deux-points, comme 12:0:35:7.</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>La base %1 n&apos;a pas de chiffre %2&#xa0;: chaque chiffre est inférieur à la base.</translation>
    </message>
</context>
</TS>
