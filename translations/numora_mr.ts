<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr_IN">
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
        <translation>कापरेकर स्थिरांक

हा प्रोग्राम 3 आणि 4 अंकी संख्यांवर कापरेकर प्रक्रिया करतो, जी कापरेकर स्थिरांकापर्यंत पोहोचते.

3 अंकांच्या स्थितीत, 3 पेक्षा कमी अंकांच्या संख्या 3 अंकी संख्या म्हणून घेतल्या जातात, आणि डावीकडील रिकाम्या जागा शून्य मानल्या जातात. उदाहरणार्थ, 8 ही संख्या 008 म्हणून घेतली जाते. 3 अंकी संख्यांसाठी %1 सुरुवातीच्या संख्या आहेत.

त्याचप्रमाणे, 4 अंकांच्या स्थितीत, 4 पेक्षा कमी अंकांच्या संख्या 4 अंकी संख्या म्हणून घेतल्या जातात. उदाहरणार्थ, 75 ही संख्या 0075 म्हणून घेतली जाते. 4 अंकी संख्यांसाठी %2 सुरुवातीच्या संख्या आहेत.

गणना करताना मूळ 3 किंवा 4 अंकी संख्यांपासून कमी अंकांच्या मधल्या संख्या तयार होऊ शकतात, पण त्याही 3 किंवा 4 अंकी संख्या म्हणूनच घेतल्या जातात.

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 सममित, %2 जवळजवळ सममित, %3 अस्पष्ट</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%2 पैकी %1 दुप्पट करण्याच्या नियमाने चालतात</translation>
    </message>
    <message>
        <source>none</source>
        <translation>एकही नाही</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>पाया %1 साठी तपासले (%2 पाये): %3 ते पूर्ण करतात; अपवाद: %4.</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>चार अंक, 10 पासूनचे पाये B = 2 (mod 4) ज्यांचा अर्धा श्रेणीत आहे: पाया B ची आवर्तन-गणना पाया B/2 सारखीच असते.</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>चार अंक, 3 पासूनचे पाये: 0 व्यतिरिक्त जास्तीत जास्त एक स्थिर बिंदू.</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>तीन अंक: सर्व अंक सारखे असलेल्या संख्या सोडून प्रत्येक सुरुवातीची संख्या 0 व्यतिरिक्त एकाच आकर्षकाकडे जाते: सम पायांत एक स्थिर बिंदू आणि विषम पायांत लांबी 2 चे आवर्तन.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>चार अंक, 3 पेक्षा मोठे विषम पाये: 0 चे आवर्तन सोडून प्रत्येक आवर्तन दुप्पट करण्याखाली त्याच्या बाकी-जोडीच्या कक्षेइतके लांब असते, आणि ही आवर्तने म्हणजे ±1 मॉड्युलो भिन्न, शून्येतर वर्गांच्या अक्रमित जोड्यांवर दुप्पट करण्याची आवर्तने.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>चार अंक, 5 पेक्षा मोठे विषम पाये: सर्वांत लांब आवर्तन 2^m = ±1 (mod B) असणाऱ्या सर्वांत लहान m इतके लांब असते.</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>चार अंक, 5 पेक्षा मोठ्या मूळ संख्या p: 2^m = ±1 (mod p) असणारा सर्वांत लहान m (p - 1)/2 असेल तेव्हाच सर्वांत लांब आवर्तन (p - 1)/2 लांब असते.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>चार अंक, 3 पेक्षा मोठे विषम पाये: सर्वांत लांब आवर्तन जास्तीत जास्त (B - 1)/2 लांब असते, आणि इतके लांब फक्त B मूळ संख्या असेल तेव्हाच.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>चार अंक, 3 पेक्षा मोठे विषम पाये: सर्व अंक सारखे असलेल्या संख्या सोडून प्रत्येक सुरुवातीची संख्या जास्तीत जास्त 4 पायऱ्यांनंतर आपल्या आवर्तनावर असते.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>पाया %1, %2 अंक: %3 आवर्तने, सर्वांत लांब आवर्तनाची लांबी %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1; सर्व अंक सारखे असलेल्या संख्या सोडून प्रत्येक सुरुवातीची संख्या एकाच आकर्षकाकडे जाते</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>पाया %1, %2 अंक: शोध सुरू</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>पाया %1, %2 अंक: या दृश्याच्या आवाक्याबाहेर; numora --atlas पुढे मोजतो</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>सर्व पायांचा अ‍ॅटलस</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>खाली पाये, उजवीकडे अंक: प्रत्येक चौकटीत आवर्तनांची संख्या, रंग जितका गडद तितकी जास्त; • म्हणजे सर्व अंक सारखे असलेल्या संख्या सोडून प्रत्येक सुरुवातीची संख्या एकाच आकर्षकाकडे जाते. एखादी चौकट निवडून तिची प्रक्रिया पाहा.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>अ‍ॅटलस</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>आवाक्यातील सर्व प्रक्रिया सापडल्या: %1.</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>आवर्तने शोधत आहे: %2 पैकी %1 प्रक्रिया.</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिहिता आले नाही: %2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 हा कोणत्याही सर्वेक्षणाचा खंड नाही; खंड त्यांच्या स्वतंत्र फोल्डरमध्ये ठेवा.</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 खराब झाला आहे; त्याचा खंड पुन्हा मोजला जातो.</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 हा दुसऱ्या सर्वेक्षणाचा खंड आहे; प्रत्येक सर्वेक्षण त्याच्या स्वतंत्र फोल्डरमध्ये ठेवा.</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 मध्ये खंड %2 आहे, पण त्याचे नाव खंड %3 चे आहे; प्रत्येक खंड त्याच्या स्वतःच्या नावाने ठेवा.</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1: यात कोणताही QR कोड वाचता आला नाही.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1: %n QR कोड सापडला, वाचले: %2.</numerusform>
            <numerusform>%1: %n QR कोड सापडले, वाचले: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1: %n QR कोड सापडला, वाचले: %2, वाचता आले नाहीत: %3.</numerusform>
            <numerusform>%1: %n QR कोड सापडले, वाचले: %2, वाचता आले नाहीत: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1: फाइल वाचण्यासाठी खूप मोठी आहे: %2 MB, तर जास्तीत जास्त %3 MB वाचले जातात.</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1: चित्र वाचण्यासाठी खूप मोठे आहे: %2 × %3 पिक्सेल, तर जास्तीत जास्त %4 मेगापिक्सेल आणि प्रत्येक बाजूला %5 पिक्सेल वाचले जातात.</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1: चित्र खराब झाले आहे किंवा अपूर्ण आहे, आणि ते वाचता येत नाही.</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1: ही फाइल चित्र नाही.</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 ही Numora ची वर्ग फाइल नाही.</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 खराब झाली आहे: तिचे नाव किंवा तिचे कोड Numora लिहितो तसे मजकूर नाहीत.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 Numora च्या नवीन आवृत्तीने जतन केली आहे: ती उघडण्यासाठी Numora अद्ययावत करा.</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 मध्ये %2 कोड आहेत: वर्ग फाइलमध्ये जास्तीत जास्त %3 कोड असू शकतात.</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 वर्ग फाइलसाठी खूप मोठी आहे: वर्ग फाइल जास्तीत जास्त %2 MB ची असू शकते.</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 खराब झाली आहे: ती खूप लवकर संपते, जशी कॉपी करताना तुटलेली फाइल.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 खराब झाली आहे: बाइट %2 च्या पुढे ती वाचता येत नाही.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>वर्ग “%1” आणि त्याचा %n कोड या ब्राउझरमधून हटवायचा? हे पूर्ववत करता येणार नाही.</numerusform>
            <numerusform>वर्ग “%1” आणि त्याचे %n कोड या ब्राउझरमधून हटवायचे? हे पूर्ववत करता येणार नाही.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1, %2 अंकी, बीज %3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1, पाया %2, %3 अंकी, बीज %4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>विद्यार्थी क्रमांक</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>पूर्ण झालेले प्रश्न (%1 पैकी)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>पायऱ्या</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>पहिल्या प्रयत्नात बरोबर पायऱ्या</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>चुका</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>टीप</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>चूक</translation>
    </message>
    <message>
        <source>Example: pupil</source>
        <translation>उदाहरण: विद्यार्थी क्रमांक</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>प्रश्न</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>पायरी</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>लिहिलेले</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>बरोबर</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>“सराव” ने काय सांगितले</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>सुरुवातीची संख्या</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>चूक केलेले विद्यार्थी</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise</source>
        <comment>%n exercises</comment>
        <translation>
            <numerusform>%n प्रश्न</numerusform>
            <numerusform>%n प्रश्न</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3 steps</source>
        <translation>%1, %2 ते %3 पायऱ्या</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>क्रमांक %1 चा कोड अहवालातून वगळला आहे: त्याचे काम पुन्हा तयार करता येत नाही.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>ओळ %1: %2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>क्रमांक %1: हा कोड दुसऱ्या सरावपत्रिकेचा आहे (%2); वर्ग %3 वर काम करत आहे.</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>क्रमांक %1: हा कोड आधीच जोडला आहे.</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>क्रमांक %1: हा कोड वर्गात आधीच असलेल्या कोडपेक्षा जुने काम आहे; तो कोड हेच काम पुढे नेतो.</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>क्रमांक %1 च्या विद्यार्थ्याने आधी दुसरे काम जमा केले आहे: दोन्ही कोड ठेवले आहेत आणि चिन्हांकित केले आहेत, आणि हा नंतरचा मोजला जाईल.</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>क्रमांक %1: नंतर जमा केलेल्या कामाने बदलले; एकूण %3, पूर्ण झालेले %2.</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>क्रमांक %1 जोडला: एकूण %3, पूर्ण झालेले %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोणताही नाही</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>handed in twice: this code counts</source>
        <translation>दोनदा जमा: हा कोड मोजला</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>दोनदा जमा: याऐवजी नंतरचा कोड मोजला</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>ही चूक केलेले विद्यार्थी</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>त्या विद्यार्थ्यांच्या चुका</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>लागणाऱ्या पायऱ्या</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>तो पूर्ण करणारे विद्यार्थी</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>नाव नसलेला वर्ग</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>सरावपत्रिका</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>प्रकार</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Read QR codes</source>
        <translation>QR कोड वाचा</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>चित्रे (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>वर्ग उघडा</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Numora वर्ग (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>या वर्गाचे कोड कोणत्याही फाइलमध्ये नाहीत. वर्ग बंद करून ते गमवायचे?</translation>
    </message>
    <message>
        <source>&amp;Codes</source>
        <translation>कोड (&amp;C)</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes, one a line, typed or pasted; Ctrl+Enter adds them</source>
        <translation>विद्यार्थ्यांचे जमा करण्याचे कोड, प्रत्येक ओळीत एक, टाइप केलेले किंवा चिकटवलेले; Ctrl+Enter ने ते जोडले जातात</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोडा</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>QR कोड वाचा…</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>QR कोडच्या चित्रांमधून जमा करण्याचे कोड वाचा: फोटो किंवा स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>वर्ग अहवाल</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>संपूर्ण वर्गातील चुका</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>सर्वाधिक चुकलेले प्रश्न</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>नवीन वर्ग</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>वर्ग उघडा…</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>वर्ग जतन करा…</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>अहवाल जतन करा…</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>गुणपत्रकासाठी CSV म्हणून, किंवा वर्कबुक म्हणून</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>अहवाल छापा…</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>जोडलेले कोड: %1.</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>वर्ग %1 वर काम करत आहे.</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>अजून कोड नाहीत: पहिला योग्य कोड वर्गाचा संच ठरवतो.</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>वर्ग: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 उघडता येत नाही: %2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Numora वर्ग (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel फाइल (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>प्रकारानुसार सुरुवातीच्या संख्या</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>ठेवलेले, न वाचलेले</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>वर्ग फाइलमधील असे कोड जे Numora ची ही आवृत्ती वाचू शकत नाही: काढून टाकेपर्यंत ते फाइलमध्ये जसे आहेत तसे ठेवले जातात</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>काढा</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>निवडलेला कोड वर्गातून आणि त्याच्या फाइलमधून काढा</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>हा वर्ग नेटवर्कवर चालवा…</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>विद्यार्थी आपल्या उपकरणांवर एक पत्ता उघडतात, आणि त्यांचे काम सोबतच इथे दिसते</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>प्रश्न %1: त्यातील चूक %2 या प्रश्नात होऊच शकत नाही.</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>प्रश्न %1: त्यातील चूक %2 पायरी %3 सांगते; प्रश्नात %4 पायऱ्या आहेत.</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>प्रश्न %1 स्तंभ %2 मधील चूक सांगतो; त्याच्या संख्यांमध्ये %3 अंक आहेत.</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>प्रश्न %1 अंक %2 सांगतो, जो पाया %3 मध्ये नसतो.</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>प्रश्न %1 मध्ये %2 पायऱ्या सांगितल्या आहेत; त्यात %3 पायऱ्या आहेत.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>प्रश्न %1 त्याच्या %3 पैकी फक्त %2 पायऱ्यांनंतर “झाले” दाखवला आहे.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>प्रश्न %1 पूर्ण दाखवला आहे, पण “झाले” कधीच दाबले नाही.</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>हा कोड अशी सरावपत्रिका सांगतो जी Numora तयार करू शकत नाही: %1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>हा कोड %1 प्रश्न सांगतो; त्याच्या सरावपत्रिकेत %2 आहेत.</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>प्रश्न %2 पूर्ण होण्याआधीच प्रश्न %1 सुरू केला गेला.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>अ‍ॅटलसमध्ये चार अंक पाया %1 पर्यंत जातात, %2 पर्यंत नाही.</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>--atlas सोबत: तीन आणि चार अंकांवरील विधाने पाया-दर-पाया तपासतो, आणि प्रत्येक विधान तपासलेल्या पायांसह व सर्व अपवादांसह छापतो.</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>--atlas सोबत: तीन आणि चार अंकांच्या प्रत्येक प्रक्रियेचा पूर्वकाल (कोणत्याही सुरुवातीच्या संख्येला आपल्या आवर्तनापर्यंत पोहोचायला लागणाऱ्या सर्वाधिक पायऱ्या) आणि चार अंकांसाठी तिच्या आवर्तनांची लेबले जोडतो: विषम पायांत किती आवर्तने बाकी-जोड्यांवरील दुप्पट करण्याच्या नियमाने चालतात, सम पायांत किती सममित, जवळजवळ सममित किंवा अस्पष्ट आहेत.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> किंवा </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>तीन आणि चार अंकी संख्यांसाठी कापरेकर प्रक्रियेचे कोष्टक तयार करतो.
पर्यायांशिवाय, चार अंकी कोष्टकाची खिडकी उघडतो.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमांड लाइनच्या पर्यायांची मदत दाखवतो.</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>कोष्टक वर्कबुक &lt;file&gt; (.xlsx) मध्ये लिहून बंद होतो, खिडकी न उघडता.</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>--base आणि --digits च्या प्रक्रियेचे अचूक सर्वेक्षण करतो: तिची आवर्तने, प्रत्येक आवर्तनात किती सुरुवातीच्या संख्या पोहोचतात आणि त्यांना किती पायऱ्या लागतात. अहवाल छापून बंद होतो.</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>&lt;value&gt; (पायाच्या अंकांमध्ये) चा त्याच्या आवर्तनापर्यंतचा मार्ग छापतो, प्रत्येक ओळीत एक वजाबाकी, आणि बंद होतो.</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>कोष्टक PDF फाइल &lt;file&gt; मध्ये लिहून बंद होतो, खिडकी न उघडता.</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>--worksheet सोबत: प्रश्नांची संख्या, %1 ते %2 (मूळ %3).</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>--worksheet सोबत: ज्या बीजापासून सुरुवातीच्या संख्या निवडल्या जातात ते बीज; एकच बीज दिल्यास तीच पत्रिका मिळते (मूळ: नवे बीज, जे पत्रिकेवर छापले जाते).</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>--worksheet सोबत: उत्तरसूची वगळतो.</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>--worksheet सोबत: प्रकार 1 ते n एकाच फाइलमध्ये, प्रत्येक प्रकाराची एक सरावपत्रिका आणि शेवटी सर्व उत्तरसूच्या; प्रश्नमंजुषा मंचासाठी प्रत्येक प्रकाराची एक श्रेणी. --host-class सोबत: प्रत्येक विद्यार्थ्याचा प्रकार त्याच्या क्रमांकानुसार.</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base %1 ते %2 असावा, “%3” नाही.</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits पूर्ण संख्या असावी, “%1” नाही.</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey आणि --path एकत्र चालत नाहीत.</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save हे --survey आणि --path सोबत चालत नाही.</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1 हे --save, --survey आणि --path सोबत चालत नाही.</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf आणि --worksheet एकत्र चालत नाहीत.</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant आणि --variants एकत्र चालत नाहीत.</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 फक्त --worksheet सोबत चालतो.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 ला फाइलचे नाव हवे.</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count %1 ते %2 असावा, “%3” नाही.</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed पूर्ण संख्या असावी, “%1” नाही.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>“%1” येथे अपेक्षित नाही.</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits %1 असावा, “%2” नाही.</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save ला फाइलचे नाव हवे.</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora: %1 “numora --help” पाहा.
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>--base आणि --digits च्या प्रक्रियेचे प्रत्येक आवर्तन शोधतो, सर्वेक्षणाच्या मर्यादांच्या खूप पलीकडे, सुरुवातीच्या संख्या न मोजता; --digits हे 5-100 सारखी श्रेणीही असू शकते, तेव्हा प्रत्येक अंकसंख्येसाठी एक ओळ असलेली कोष्टक मिळते. अहवाल छापून बंद होतो.</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits पूर्ण संख्या किंवा 5-100 सारखी श्रेणी असावी, “%1” नाही.</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles फक्त --base, --digits आणि --json सोबत चालतो.</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json फक्त --survey किंवा --cycles सोबत चालतो.</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>--survey सोबत: मोजणीचा प्रत्येक पूर्ण झालेला खंड फोल्डर &lt;dir&gt; मध्ये ठेवतो, म्हणजे मध्येच थांबलेले सर्वेक्षण त्याच फोल्डरसह पुन्हा सुरू केल्यावर जिथे थांबले तिथून पुढे चालते.</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint फक्त --survey सोबत चालतो.</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>वर्गासाठी सरावपत्रिका &lt;file&gt; मध्ये लिहितो: PDF, प्रश्न आणि स्वतंत्र पानांवर उत्तरसूची; किंवा, .xml किंवा .gift ने संपणाऱ्या नावासाठी, प्रश्न आणि त्यांची उत्तरे प्रश्नमंजुषा मंचासाठी Moodle XML किंवा GIFT मध्ये.</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>--worksheet किंवा --host-class सोबत: फक्त इतक्या पायऱ्या लागणाऱ्या सुरुवातीच्या संख्या, उदा. 5 किंवा 5-7.</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>--worksheet सोबत: पत्रिकेचा प्रकार %1 ते %2, वर्गासाठी: त्याच पायऱ्या, वेगळ्या सुरुवातीच्या संख्या.</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps ही पायऱ्यांची संख्या किंवा 5-7 सारखी श्रेणी असावी, “%1” नाही.</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 %2 ते %3 असावा, “%4” नाही.</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>&lt;n&gt; अंकी संख्यांचे कोष्टक: %1 (मूळ %2). --survey सोबत सर्वेक्षणाच्या मर्यादेतील कितीही अंक; --path सोबत 1000 पर्यंत; --worksheet सोबत 2 ते %3.</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>--survey आणि --path चा पाया: %1 ते %2 (मूळ 10); अंक 0-9, नंतर A-Z. --worksheet सोबत: %1 ते %3.</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base फक्त --survey, --path, --cycles किंवा --worksheet सोबत चालतो.</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>--bases आणि --digits च्या प्रत्येक प्रक्रियेची आवर्तने शोधतो, दोन्ही एक संख्या किंवा श्रेणी (मूळ: पाया 2 ते 36, प्रत्येक अ‍ॅटलस जिथपर्यंत पोहोचतो तिथपर्यंत): प्रत्येक प्रक्रियेची एक ओळ, तिच्या आवर्तनांच्या लांबीसह, आणि सर्व अंक सारखे असलेल्या संख्या सोडून प्रत्येक सुरुवातीची संख्या एकाच आकर्षकाकडे जाते का. कोष्टक छापून बंद होतो.</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>--atlas सोबत: पाये, एक किंवा 2-36 सारखी श्रेणी.</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>--atlas सोबत: कोष्टकाऐवजी CSV छापतो.</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>--atlas सोबत: प्रत्येक पाया आणि स्तंभासाठी OEIS सारखी b-फाइल &lt;dir&gt; फोल्डरमध्येही लिहितो.</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>--survey, --cycles किंवा --atlas सोबत: अहवालाऐवजी JSON छापतो.</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles ला एक फोल्डर हवा.</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases हा %1 ते %2 मधील पाया किंवा 2-36 सारखी श्रेणी असावा, “%3” नाही.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>अ‍ॅटलस</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas फक्त --bases, --digits, --json, --csv, --bfiles, --theory आणि --claims सोबत चालतो.</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json आणि --csv एकत्र चालत नाहीत.</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 फक्त --atlas सोबत चालतो.</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits “%1” उलटी आहे; लहान संख्या आधी लिहा: %2-%3.</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>सरावपत्रिकेतील प्रश्न &lt;file&gt; मध्ये लर्निंग प्लॅटफॉर्मसाठी SCORM पॅकेज म्हणून लिहितो: “सराव”, आणि प्रत्येक विद्यार्थ्याचे गुण व प्रत्येक पायरी प्लॅटफॉर्मच्या गुणपत्रकात. --worksheet चे पर्याय घेतो.</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>--scorm सोबत: 1.2 (मूळ, जे प्रत्येक प्लॅटफॉर्म चालवतो) किंवा 2004.</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>--scorm सोबत: उत्तीर्ण होण्यासाठी विद्यार्थ्याला पहिल्या प्रयत्नात बरोबर आलेल्या पायऱ्यांची किती टक्केवारी लागते ती (मूळ: कोणतीही नाही; सर्व प्रश्न संपल्यावर पूर्ण).</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm, --worksheet आणि --pdf एकत्र चालत नाहीत.</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 फक्त --scorm सोबत चालतो.</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version 1.2 किंवा 2004 असावे, “%1” नाही.</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass 0 ते 100 मधील टक्केवारी असावी, “%1” नाही.</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>वर्गाच्या नेटवर्कवर विद्यार्थ्यांच्या उपकरणांसाठी वर्ग चालवतो, खिडकीशिवाय, थांबवेपर्यंत.</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>--host-class सोबत: थेट वर्गाची फाइल; ती आधीच असल्यास तिथूनच पुढे.</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>--host-class सोबत: पोर्ट; न दिल्यास %1.</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>--host-class सोबत: ज्या एका पत्त्यावर वर्ग चालवायचा तो पत्ता; न दिल्यास स्थानिक नेटवर्कचे पत्ते.</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class ला --class आणि फाइलचे नाव हवे.</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port 1 ते 65535 असावा, “%1” नाही.</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind 127.0.0.1 सारखा पत्ता असावा, “%1” नाही.</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>--host-class आणि --key सोबत: या प्रमाणपत्राने (PEM) HTTPS वर वर्ग चालवतो.</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>--host-class आणि --cert सोबत: प्रमाणपत्राची खाजगी किल्ली (PEM).</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class फक्त --class, --port, --bind, --cert, --key आणि सरावपत्रिकेच्या --base, --digits, --count, --seed, --steps आणि --variants सोबत चालतो.</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class, --port, --bind, --cert आणि --key फक्त --host-class सोबत चालतात.</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert आणि --key सोबतच चालतात.</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>Labels</source>
        <translation>लेबल</translation>
    </message>
    <message>
        <source>Preperiod</source>
        <translation>पूर्वकाल</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>आवर्तने</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>सर्वांत लांब</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>सुरुवातीच्या शून्याशिवाय</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1: लांबी %2, सुरुवातीच्या शून्यासह</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1: लांबी %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>आवर्तने: %1, सदस्य: %2, सुरुवातीच्या शून्यासह: %3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>पाया</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>एकच आकर्षक</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>लांबी</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हो</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नाही</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>लांबी: %1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>%1 अंकांमध्ये सापडलेल्या लांबी: %2.</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>%1 अंकांमध्ये लांबी 6 चे एकही आवर्तन नाही.</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>लांबी 6 चे आवर्तन प्रथम %1 अंकी संख्यांमध्ये दिसते.</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>लांबी %1 चे आवर्तन प्रथम %n अंकी संख्यांमध्ये दिसते</numerusform>
            <numerusform>लांबी %1 चे आवर्तन प्रथम %n अंकी संख्यांमध्ये दिसते</numerusform>
        </translation>
    </message>
    <message>
        <source>Tuples</source>
        <translation>टपल</translation>
    </message>
    <message>
        <source>Periodic tuples</source>
        <translation>आवर्ती टपल</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>Lengths without a leading zero</source>
        <translation>सुरुवातीच्या शून्याशिवाय लांबी</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>प्रत्येक लांबीचा सर्वांत लहान सदस्य</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>सुरुवातीच्या शून्याशिवाय लांबी: %1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>सुरुवातीच्या शून्याशिवाय प्रत्येक लांबीचा सर्वांत लहान सदस्य: %1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>टपल: %1, आवर्ती टपल: %2, SHA-256: %3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>सुरुवातीच्या शून्याशिवाय, लांबी %1 चे आवर्तन प्रथम %n अंकी संख्यांमध्ये दिसते</numerusform>
            <numerusform>सुरुवातीच्या शून्याशिवाय, लांबी %1 चे आवर्तन प्रथम %n अंकी संख्यांमध्ये दिसते</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1, कमिट %2, %3 MPI रँकवर, %4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1, कमिट %2, %3 थ्रेडवर, %4</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>आदेश: %1</translation>
    </message>
</context>
<context>
    <name>DemonstrateWindow</name>
    <message>
        <source>Demonstrate</source>
        <translation>दाखवा</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>सुरुवातीची संख्या:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>सुरुवातीची संख्या</translation>
    </message>
    <message>
        <source>What comes next?</source>
        <translation>पुढे काय येईल?</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>पुढची कळ दाबेपर्यंत प्रत्येक उत्तर झाकून ठेवा, म्हणजे वर्ग आधी स्वतः सांगेल (N)</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>प्रोजेक्टरवर वर्गाला प्रक्रिया दाखवा, प्रत्येक कळीला एक उप-पायरी (F11: पूर्ण स्क्रीन)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n पायरी</numerusform>
            <numerusform>%n पायऱ्या</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>उजवीकडून स्तंभ %1: %2 मधून दिलेला हातचा 1 वजा करा आणि पुढच्या स्तंभाकडून हातचा 1 घ्या: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>उजवीकडून स्तंभ %1: %2 हा %3 पेक्षा लहान आहे, म्हणून पुढच्या स्तंभाकडून हातचा 1 घ्या: %4 − %3 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>उजवीकडून स्तंभ %1: %2 मधून दिलेला हातचा 1 वजा केल्यावर बाकी %3: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>उजवीकडून स्तंभ %1: %2 − %3 = %4.</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>%1 चे सर्व अंक सारखे आहेत, त्यामुळे फरक लगेच 0 होतो: किमान दोन वेगवेगळे अंक असलेली संख्या निवडा.</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>%1 पासून सुरुवात करा.</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>%1 चे अंक सर्वांत मोठ्यापासून सर्वांत लहानापर्यंत: %2.</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>आणि सर्वांत लहानापासून सर्वांत मोठ्यापर्यंत: %1. वजा करा: %2 − %1.</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>फरक %1 हीच पुढची संख्या आहे.</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1: प्रक्रिया येथे संपते; एकूण %2.</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 पुन्हा आली: प्रक्रिया येथे संपते; एकूण %2.</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   पायऱ्या: %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>कापरेकर प्रक्रिया कोष्टक</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>तीन आणि चार अंकी संख्यांसाठी कापरेकर प्रक्रियेचे कोष्टक</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 जतन करता आले नाही: %2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1: %2 सुरुवातीच्या संख्या, %3, जास्तीत जास्त %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>%1 या प्रक्रियेचे सर्वेक्षण चालू आहे …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>सर्वेक्षण करता येत नाही: %1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 “अनुसरण” या प्रक्रियेतील कोणत्याही संख्येचा मार्ग दाखवते.</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>नकाशा नाही: तो जास्तीत जास्त %1 सुरुवातीच्या संख्या दाखवतो.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1: %2 सुरुवातीच्या संख्या, %3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1 (लांबी %2 चे आवर्तन)</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>कोष्टकात आणखी %1</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1: कोष्टकात अशा संख्या सुरुवातीच्या संख्या म्हणून घेतल्या जात नाहीत, त्या 0 वर जातात</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>सुरुवातीची संख्या, उदा. 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>पायऱ्या: </translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>आकर्षक: </translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1: %2; सुरुवातीच्या संख्या %3 अंकांपर्यंतच मोजल्या जातात</translation>
    </message>
    <message numerus="yes">
        <source>%n attractor</source>
        <comment>%n attractors</comment>
        <translation>
            <numerusform>%n आकर्षक</numerusform>
            <numerusform>%n आकर्षक</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 done</source>
        <translation>%1 %2 पूर्ण</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>ओळी: पहिले अंक; स्तंभ: शेवटचा %n अंक. चौरसातील संख्या कोष्टकात शोधण्यासाठी त्या चौरसावर क्लिक करा, किंवा त्यावर Enter दाबा.</numerusform>
            <numerusform>ओळी: पहिले अंक; स्तंभ: शेवटचे %n अंक. चौरसातील संख्या कोष्टकात शोधण्यासाठी त्या चौरसावर क्लिक करा, किंवा त्यावर Enter दाबा.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>ओळी: पहिले अंक; स्तंभ: शेवटचा %n अंक. चौरसातील संख्येचे अनुसरण करण्यासाठी त्या चौरसावर क्लिक करा, किंवा त्यावर Enter दाबा.</numerusform>
            <numerusform>ओळी: पहिले अंक; स्तंभ: शेवटचे %n अंक. चौरसातील संख्येचे अनुसरण करण्यासाठी त्या चौरसावर क्लिक करा, किंवा त्यावर Enter दाबा.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExploreWindow</name>
    <message>
        <source>Explore</source>
        <translation>अन्वेषण</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>पाया</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>पायऱ्या</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>आकर्षक</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>रंग यानुसार</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>जतन करा…</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>सर्वेक्षण वर्कबुक (.xlsx) म्हणून जतन करा</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>सर्वेक्षणाची प्रगती</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>सर्वेक्षण थांबवा (Esc)</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>आकर्षक</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>अनुसरण</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>मार्ग</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>पाया (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>अंक (&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>रंग यानुसार (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>अनुसरण (&amp;F):</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>या प्रक्रियेचा सराव करा</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>ही प्रक्रिया पायरी-पायरीने करा, प्रत्येक पायरी तपासली जाते: पाया 16 पर्यंत, जास्तीत जास्त 6 अंक</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>दाखवा</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>प्रोजेक्टरवर वर्गाला प्रक्रिया दाखवा, प्रत्येक कळीला एक उप-पायरी, अनुसरण केलेल्या संख्येपासून</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>अ‍ॅटलस (&amp;A)</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>प्रत्येक पाया आणि अंकसंख्या एका दृष्टिक्षेपात: प्रत्येक प्रक्रियेत किती आवर्तने आहेत, आणि कुठे प्रत्येक सुरुवातीची संख्या एकाच आकर्षकाकडे जाते</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>इनपुट मर्यादेबाहेर आहे</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>अवैध इनपुट: सर्व अंक सारखे आहेत</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>संख्या सापडली</translation>
    </message>
    <message>
        <source>The numora is </source>
        <translation>कापरेकर स्थिरांक: </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Type or paste a hand-in code.</source>
        <translation>जमा करण्याचा कोड लिहा किंवा चिकटवा.</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>गट %1: %2 हे जमा करण्याच्या कोडचे चिन्ह नाही.</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>गट %1 तपासणीत जुळत नाही: त्यातील एखादे चिन्ह चुकीचे लिहिले किंवा वाचले गेले आहे.</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>कोड खूप लवकर संपतो: एक गट कमी आहे.</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>हा Numora चा जमा करण्याचा कोड नाही.</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>हा कोड Numora च्या नवीन आवृत्तीने बनवला आहे: तो वाचण्यासाठी Numora अद्ययावत करा.</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>तुमचा क्रमांक %1 ते %2 मधील पूर्ण संख्या आहे: तुमच्या शिक्षकांनी दिलेला तोच.</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>हे कोणत्याही जमा करण्याच्या कोडपेक्षा लांब आहे.</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>वर्ग दृश्य एका वेळी जास्तीत जास्त %1 कोड घेते: ते भागांत जोडा.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>ओळी %1 ते %2 अनेक ओळींत लिहिलेला एकच कोड वाटतात; एकत्र वाचल्यावर: %3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>हा मजकूर एकदम जोडण्यासाठी खूप मोठा आहे (जास्तीत जास्त %1 MB): कोड एकेका वर्गाने जोडा.</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” ही वैध पूर्णांक संख्या नाही.</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>संकेतसूची</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>सर्व सुरुवातीच्या संख्यांचा नकाशा</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 चौरस, प्रत्येक संख्येचा एक</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1: यात %2 नाही</translation>
    </message>
</context>
<context>
    <name>NumberInWords</name>
    <message>
        <source>no</source>
        <translation>शून्य</translation>
    </message>
    <message>
        <source>one</source>
        <translation>एक</translation>
    </message>
    <message>
        <source>two</source>
        <translation>दोन</translation>
    </message>
    <message>
        <source>three</source>
        <translation>तीन</translation>
    </message>
    <message>
        <source>four</source>
        <translation>चार</translation>
    </message>
    <message>
        <source>five</source>
        <translation>पाच</translation>
    </message>
    <message>
        <source>six</source>
        <translation>सहा</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>सात</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>आठ</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>नऊ</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>दहा</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>कोष्टक वर्कबुक म्हणून जतन करा (Ctrl+S)</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>सर्व सुरुवातीच्या संख्यांचा नकाशा आणि त्यांना किती पायऱ्या लागतात ते; पाया कोणताही, अंक कितीही</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>Numora विषयी (F1)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>कोष्टक</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>पाया:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>अंक:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>दुवा कॉपी करा</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>जे दिसत आहे त्याचा दुवा कॉपी करा</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>दुवा कॉपी झाला</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>मोठे करा</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>मोठे करा (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>लहान करा</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>लहान करा (-)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>नकाशा</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>अनुसरण:</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>प्रश्न:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>बीज:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>उत्तरसूची</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>छापा…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>रंग यानुसार:</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>दस्तऐवज:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>यांचा सराव करा</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>मांडलेली वजाबाकी</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>हा संच दुसऱ्या टॅबमध्ये बदलला गेला आहे, म्हणून या टॅबमधील काम आता जतन होत नाही. दुसऱ्या टॅबमधील कामापासून पुढे जाण्यासाठी पान पुन्हा लोड करा.</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Numora ची नवीन आवृत्ती तयार आहे.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>पुन्हा लोड करा</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>स्कॅन करा</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>कॅमेऱ्याने जमा करण्याचे कोड वाचा; कॅमेऱ्याची परवानगी फक्त आता मागितली जाते</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>स्कॅन करणे थांबवा</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>कॅमेऱ्याला काय दिसते</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>प्रत्येक विद्यार्थ्याचा QR कोड कॅमेऱ्यासमोर धरा; वाचलेला प्रत्येक कोड जोडला जातो.</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>येथे कॅमेरा वापरता येत नाही: %1 कोड अजूनही टाइप करता, चिकटवता किंवा चित्रांमधून वाचता येतात.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV म्हणून जतन करा</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>गुणपत्रक किंवा स्प्रेडशीटसाठी: प्रत्येक विद्यार्थ्याची एक ओळ, सर्व मोजणी संख्यांच्या रूपात</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>वर्कबुक म्हणून जतन करा</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>Moodle XML म्हणून जतन करा</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>GIFT म्हणून जतन करा</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>प्रक्रिया, प्रत्येक कळीला एक उप-पायरी: उजवा बाण, स्पेस किंवा Page Down पुढे नेते, डावा बाण किंवा Page Up मागे नेते</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>किमान पायऱ्या:</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>जास्तीत जास्त पायऱ्या:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Variants 1 to %1</source>
        <translation>प्रकार 1 ते %1</translation>
    </message>
    <message>
        <source>Only starting values that need this many steps; empty: any</source>
        <translation>फक्त इतक्या पायऱ्या लागणाऱ्या सुरुवातीच्या संख्या; रिकामे: कितीही</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>सर्व कोडसह वर्ग फाइल डाउनलोड करा: ती दुसऱ्या संगणकावर, पेजवर किंवा डेस्कटॉप प्रोग्राममध्ये उघडते</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>वर्ग हटवा…</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>ठेवलेले वर्ग</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>वर्गाचे नाव</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>%1 चा वर्ग</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>वर्ग दृश्यात काहीतरी चुकले (%1). या ब्राउझरमध्ये ठेवलेले कोड सुरक्षित आहेत; दृश्य पुन्हा सुरू झाले आहे.</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>हा ब्राउझर कोड ठेवत नाही: पेज बंद करण्यापूर्वी वर्ग फाइल जतन करा (वर्ग जतन करा…), म्हणजे कोणताही कोड हरवणार नाही.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>वर्ग “%1” उघडला आहे. त्यातील कोड: %2.</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>लर्निंग प्लॅटफॉर्मने तुमचे मागील उत्तर घेतले नाही. ते इथेच ठेवले आहे आणि तुमच्या पुढील उत्तरासोबत पुन्हा पाठवले जाईल.</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>कोणताही लर्निंग प्लॅटफॉर्म सापडला नाही, म्हणून तुमचे काम याच ब्राउझरमध्ये राहील.</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>SCORM 1.2 साठी जतन करा</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>SCORM 2004 साठी जतन करा</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>तुमचा क्रमांक लिहा आणि Enter दाबा: मग तुमचे शिक्षक तुमचे काम सोबतच पाहतात.</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>तुमचे शिक्षक तुमचे काम सोबतच पाहत आहेत.</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>पाठवायचे बाकी: %1. नेटवर्क परत येताच Numora ते पाठवेल; काम चालू ठेवा.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>सुरू करा</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>उत्तीर्ण गुण:</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>आधी तुमचा क्रमांक लिहा: तुमचे प्रश्न त्यावर अवलंबून आहेत.</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>वर्गात सामील व्हा</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>फळ्यावरील वर्गाचा शब्द:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>सामील व्हा</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>हा वर्गाचा शब्द नाही: फळ्याकडे पाहा आणि तो पुन्हा लिहा.</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>खूप चुकीचे शब्द: एक मिनिट थांबा, मग शब्द पुन्हा लिहा.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>शिक्षकांचा संगणक उत्तर देत नाही: नेटवर्क तपासा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>सुरुवातीच्या संख्येत किमान एक अंक हवा.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 ही पाया %2 मधील संख्या नाही: %3 हा पाया %2 चा अंक नाही.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 ही पाया %2 मधील संख्या नाही: एखादे चिन्ह पाया %2 चा अंक नाही.</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 मध्ये %2 अंक आहेत; %3 या प्रक्रियेत जास्तीत जास्त %4 अंक चालतात.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>The routine ended at %1: press Done and count the steps.</source>
        <translation>प्रक्रिया %1 वर थांबली: “झाले” दाबा आणि पायऱ्या मोजा.</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 पुन्हा आली, म्हणून प्रक्रिया तिथेच थांबली: “झाले” दाबा आणि पायऱ्या मोजा.</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>अजून नाही: फरक %1 होईपर्यंत पुढे चालू ठेवा.</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>अजून नाही: या प्रश्नातील एखादी संख्या पुन्हा येईपर्यंत पुढे चालू ठेवा.</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>किती पायऱ्या लागल्या ते पूर्ण संख्येत लिहा.</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>%1 नाही: पहिल्यांदा %2 येईपर्यंतच्या वजाबाक्या मोजा.</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>%1 नाही: संख्या आवर्तनात पोहोचेपर्यंतच्या पायऱ्या मोजा.</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>पूर्ण झालेले प्रश्न: %2 पैकी %1. पहिल्या प्रयत्नात बरोबर पायऱ्या: %4 पैकी %3. सूचना: %5. बीज: %6.</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>शेवटानंतर आणखी एक पायरी</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>“झाले” फार लवकर दाबले</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>लागणाऱ्या पायऱ्या चुकीच्या मोजल्या</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>लागणाऱ्या पायऱ्या संख्येत लिहिल्या नाहीत</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>अंक नसलेले चिन्ह</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>सुरुवातीचे शून्य सोडले</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>एक अंक जास्त</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>एक अंक सुटला</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>एक अंक जास्त वेळा लिहिला</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>अंक क्रमाने नाहीत</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>हातचा 1 वजा केला नाही</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>हातचा 1 दोनदा वजा केला</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>हातचा नसताना 1 वजा केला</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>मोठ्या अंकातून लहान अंक वजा केला</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>फरकाचा एक स्तंभ चुकीचा</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>प्रश्न %1: %2.</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>प्रश्न %1, पायरी %2: %3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>प्रश्न %1: लागणाऱ्या पायऱ्या</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>सराव</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>हा संच पूर्ण झालेला नाही. तो बंद करून त्यातील काम गमवायचे?</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>नवे प्रश्न</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>नव्या बीजापासून नवे प्रश्न निवडा</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>अंक मोठ्याकडून लहानाकडे</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>अंक लहानाकडून मोठ्याकडे</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>फरक</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>सूचना दाखवा</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>झाले</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>लागणाऱ्या पायऱ्या:</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>लागणाऱ्या पायऱ्या</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>प्रश्न %2 पैकी %1: %3 पासून सुरुवात करा</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>मोठ्याकडून लहानाकडे</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>लहानाकडून मोठ्याकडे</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>बरोबर! हा पुढचा प्रश्न.</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>या प्रश्नातील एखादी संख्या पुन्हा आली की प्रक्रिया थांबते: तेव्हा “झाले” दाबा.</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>%1 पासून:</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>सराव: %1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>सारांश छापा…</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>जमा करा</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>आतापर्यंतचे तुमचे काम शिक्षकांसाठी कोडच्या रूपात दाखवा</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>तुमचा क्रमांक:</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>तुमचा क्रमांक</translation>
    </message>
    <message>
        <source>Hand-in code</source>
        <translation>जमा करण्याचा कोड</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR कोड</translation>
    </message>
    <message>
        <source>A QR code of the same hand-in code, for your teacher&apos;s camera</source>
        <translation>याच जमा करण्याच्या कोडचा QR कोड, शिक्षकांच्या कॅमेऱ्यासाठी</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>हा कोड तुमच्या शिक्षकांना दाखवा, किंवा त्यांना तो स्कॅन करू द्या.</translation>
    </message>
    <message>
        <source>Hand-in code: %1</source>
        <translation>जमा करण्याचा कोड: %1</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>Kaprekar routine, %1 digits: %2 starting values</source>
        <translation>कापरेकर प्रक्रिया, %1 अंक: %2 सुरुवातीच्या संख्या</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>पान %1 / %2</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>कापरेकर प्रक्रिया सरावपत्रिका, %1 अंक</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>बीज %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>सरावपत्रिका बीज %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>सरावपत्रिका बीज %1 प्रकार %2</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>सरावपत्रिका बीज %1 प्रकार 1-%2</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  %2 पासून सुरुवात करा</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>उत्तरसूची (बीज %1)</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>एकूण %1</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>नाव: ______________________________    दिनांक: ________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>पायऱ्या</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>प्रकार %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n पायरी</numerusform>
            <numerusform>%n पायऱ्या</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>%1 ते %2 पायऱ्या</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>उत्तरसूची (बीज %1, %2)</translation>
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
        <translation>कापरेकर प्रक्रिया सरावपत्रिका, पाया %1, %2 अंक</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>छापा</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>कोष्टक</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>एक सरावपत्रिका</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तऐवज</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>प्रश्न</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>बीज</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>उत्तरसूची (&amp;K)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वदृश्य</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>छापा (&amp;P)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>दस्तऐवज (&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>प्रश्न (&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>बीज (&amp;S):</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>%1 वर छापता येत नाही</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>यांचा सराव करा (&amp;R)</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>हे प्रश्न पायरी-पायरीने करा, प्रत्येक पायरी तपासली जाते</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>प्रश्नमंजुषेसाठी जतन करा (&amp;Q)…</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>प्रश्न आणि त्यांची उत्तरे Moodle XML किंवा GIFT मध्ये, शाळेच्या प्रश्नमंजुषा मंचासाठी</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>प्रश्नमंजुषेसाठी जतन करा</translation>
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
        <translation>कितीही</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>किमान पायऱ्या</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>जास्तीत जास्त पायऱ्या</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोणताही नाही</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>त्याच पायऱ्यांची दुसरी सरावपत्रिका, शेजाऱ्यासाठी: तेच बीज आणि तोच प्रकार असल्यास तीच सरावपत्रिका मिळते</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>प्रकार 1 ते %1 (&amp;1)</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>1 पासून निवडलेल्या प्रकारापर्यंत प्रत्येक प्रकाराची एक सरावपत्रिका, एकाच दस्तऐवजात, आणि शेवटी सर्व उत्तरसूच्या</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>जास्तीत जास्त पायऱ्या (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>प्रकार (&amp;V):</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>किमान पायऱ्या (&amp;F):</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>पाया</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>पाया (&amp;B):</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>अंक (&amp;G):</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>लर्निंग प्लॅटफॉर्मसाठी जतन करा (&amp;L)…</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>या प्रश्नांचा “सराव” SCORM पॅकेज म्हणून, प्रत्येक विद्यार्थ्याचे गुण आणि प्रत्येक पायरी प्लॅटफॉर्मच्या गुणपत्रकात</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>लर्निंग प्लॅटफॉर्मसाठी जतन करा</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>SCORM 1.2 पॅकेज (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>SCORM 2004 पॅकेज (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>उत्तीर्ण गुण (&amp;M):</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>उत्तीर्ण गुण (पहिल्या प्रयत्नात बरोबर आलेल्या पायऱ्यांची टक्केवारी)</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>पहिल्या प्रयत्नात बरोबर आलेल्या पायऱ्यांची टक्केवारी जी विद्यार्थ्याला लर्निंग प्लॅटफॉर्मच्या गुणपत्रकात उत्तीर्ण होण्यासाठी लागते; कोणताही नाही: सर्व प्रश्न संपल्यावर पूर्ण</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>%1 पासून सुरुवात करा.</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>पायरी %1:</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>प्रश्न %1</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>लागणाऱ्या पायऱ्या:</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora: %1, %2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>प्रश्न %1, पायरी %2</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>प्रश्न %1, लागणाऱ्या पायऱ्या</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>पाया %1 त्याच्या आवर्तनांसाठी 3 अंकांपर्यंत जातो, 4 पर्यंत नाही.</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>पाया 36 च्या पुढे आवर्तनांसाठी 3 किंवा 4 अंक असतात, %1 नाही.</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>पाया 2 ते 36 असावा, %1 नाही.</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>अंकांची संख्या किमान 1 असावी, %1 नाही.</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>मार्गासाठी जास्तीत जास्त %1 अंक चालतात, %2 नाही.</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>सर्वेक्षणात पाया %1 साठी जास्तीत जास्त %2 अंक आहेत, %3 नाही.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>पाया %1, %2 अंक</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>आवर्तनांसाठी पाया %1 मध्ये जास्तीत जास्त %2 अंक असू शकतात, %3 नाही.</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>पाया %1, %n अंक</numerusform>
            <numerusform>पाया %1, %n अंक</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>आवर्तनांच्या गणनेसाठी पाया %1 मध्ये जास्तीत जास्त %2 अंक असू शकतात, %3 नाही.</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 वाचता आले नाही.</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>लर्निंग प्लॅटफॉर्मसाठीचा सराव %1 मध्ये स्थापित केलेला नाही: scripts/build-web.sh तो तिथे तयार करतो.</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>उत्तीर्ण गुण 0 ते 100 मधील पूर्ण संख्या (टक्के) असावेत, “%1” नाही.</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>लागणाऱ्या पायऱ्यांनुसार सुरुवातीच्या संख्या</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>येथे फरक लिहा.</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>येथे %1 चे अंक लिहा.</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 हा पाया %2 मधील अंक नाही.</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 हा अंक नाही.</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>रिकामी जागा (स्पेस) हा अंक नाही.</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>ऋण चिन्ह हा अंक नाही.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>उजवीकडून स्तंभ %1: उजवीकडच्या स्तंभाने घेतलेला हातचा 1 दोनदा वजा केला आहे.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>उजवीकडून स्तंभ %1: उजवीकडच्या स्तंभाने घेतलेला हातचा 1 वजा केलेला नाही.</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>प्रत्येक शून्य ठेवा: येथे संख्यांना %1 अंक असतात, सुरुवातीच्या शून्यांसह.</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>अंक जास्त झाले: येथे संख्यांना %1 अंक असतात, सुरुवातीच्या शून्यांसह.</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>%2 मधील अंक %1 सुटला आहे.</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 मध्ये अंक %2 नाही.</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>%2 मध्ये अंक %1 जितक्या वेळा आहे त्यापेक्षा जास्त वेळा लिहिला आहे.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>हे %1 चे अंक आहेत, पण मोठ्याकडून लहानाकडे नाहीत.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>हे %1 चे अंक आहेत, पण लहानाकडून मोठ्याकडे नाहीत.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>उजवीकडून स्तंभ %1 मध्ये 1 जास्त आहे: उजवीकडच्या स्तंभाने घेतलेला हातचा 1 वजा केलेला नाही.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>उजवीकडून स्तंभ %1 मध्ये 1 कमी आहे: हातचा नसताना 1 वजा केला आहे.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>उजवीकडून स्तंभ %1 मध्ये %2 हा %3 पेक्षा लहान आहे: %3 मधून %2 वजा करण्याऐवजी पुढच्या स्तंभाकडून हातचा 1 घ्या.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>उजवीकडून स्तंभ %1 मध्ये %2 मधून दिलेला हातचा 1 वजा केल्यावर %3 उरतो, तो %4 पेक्षा लहान आहे: %4 मधून %3 वजा करण्याऐवजी पुढच्या स्तंभाकडून हातचा 1 घ्या.</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>उजवीकडून स्तंभ %1 चुकला आहे.</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1: %2 सुरुवातीच्या संख्या</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1: लांबी %2, %3 (%4), जास्तीत जास्त %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>लागणाऱ्या पायऱ्या:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>जास्तीत जास्त %1; इतक्या पायऱ्या लागणारी पहिली संख्या: %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>पायरी %1 स्थिर बिंदू %2 वर पोहोचते.</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>पायरी %1 आवर्तन %2 (लांबी %3) वर पोहोचते.</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>आकर्षक</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>लांबी</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>सुरुवातीच्या संख्या</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>वाटा</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>जास्तीत जास्त पायऱ्या</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n सुरुवातीची संख्या</numerusform>
            <numerusform>%n सुरुवातीच्या संख्या</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attractor:</source>
        <comment>%n attractors:</comment>
        <translation>
            <numerusform>%n आकर्षक:</numerusform>
            <numerusform>%n आकर्षक:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurveySheets</name>
    <message>
        <source>Steps</source>
        <translation>पायऱ्या</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>एकूण</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>आकर्षक</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>About</source>
        <translation>माहिती</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>जतन करा (Ctrl+S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>शोधा</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>रकान्यातील सुरुवातीची संख्या शोधा (Ctrl+F: रकान्याकडे जा)</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>सुरुवातीची संख्या</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>शोधायची सुरुवातीची संख्या, उदा. 6174, किंवा $ नंतर षोडशमान पद्धतीत, उदा. $3E7; शोधण्यासाठी Enter दाबा (Ctrl+F)</translation>
    </message>
    <message>
        <source>3 Digits</source>
        <translation>3 अंक</translation>
    </message>
    <message>
        <source>4 Digits</source>
        <translation>4 अंक</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>छापा</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>कोष्टक किंवा सरावपत्रिका छापा (Ctrl+P)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>अन्वेषण</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>सर्व सुरुवातीच्या संख्यांचा नकाशा आणि प्रत्येकीला किती पायऱ्या लागतात ते; पाया कोणताही, अंक कितीही</translation>
    </message>
    <message>
        <source>About</source>
        <translation>माहिती</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>माहिती (F1)</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Microsoft Excel फाइल (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>छापता येत नाही: %1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>सराव</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>प्रक्रिया पायरी-पायरीने करा, प्रत्येक पायरी तपासली जाते (F2)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>विद्यार्थ्यांचे जमा करण्याचे कोड आणि वर्ग अहवाल</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>दाखवा</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>प्रोजेक्टरवर वर्गाला प्रक्रिया दाखवा, प्रत्येक कळीला एक उप-पायरी (F11: पूर्ण स्क्रीन)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Order</source>
        <translation>क्रम</translation>
    </message>
    <message>
        <source>Start Value</source>
        <translation>सुरुवातीची संख्या</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>लागलेल्या पायऱ्या</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>पायरी %1</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>%1 झाल्या तरी येत नाही</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>सर्व अंक सारखे</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>पायरी %2 वर %1 येते</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n पायरी</numerusform>
            <numerusform>%n पायऱ्या</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>सुमारे %1 सेकंद बाकी</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>सुमारे %1 मि. बाकी</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ही साधी फाइल नाही</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>सरावपत्रिकेत %1 ते %2 प्रश्न असतात, %3 नाही.</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>अंक एकदा मोठ्याकडून लहानाकडे आणि एकदा लहानाकडून मोठ्याकडे मांडा, वजा करा, आणि फरकासोबत हेच पुन्हा करा. सुरुवातीची शून्ये तशीच ठेवा.</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>प्रकार 1 ते %1 असतो, %2 नाही.</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>%1 अंकी सुरुवातीच्या संख्यांना 1 ते %2 पायऱ्या लागतात: %3 ते %4 पायऱ्या लागणारी एकही संख्या नाही.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>फक्त %1 सुरुवातीच्या संख्यांना %2 ते %3 पायऱ्या लागतात: मागितलेल्या %4 प्रश्नांपेक्षा कमी.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>फक्त %1 सुरुवातीच्या संख्यांना %2 लागतात: मागितलेल्या %3 प्रश्नांपेक्षा कमी.</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n पायरी</numerusform>
            <numerusform>%n पायऱ्या</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>पाया %1 मधील %2 अंकी सुरुवातीच्या संख्यांना 1 ते %3 पायऱ्या लागतात: %4 ते %5 पायऱ्या लागणारी एकही संख्या नाही.</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>सरावपत्रिका पाया 2 ते %1 आणि 2 ते %2 अंकांसाठी बनते, पाया %3 आणि %n अंकासाठी नाही.</numerusform>
            <numerusform>सरावपत्रिका पाया 2 ते %1 आणि 2 ते %2 अंकांसाठी बनते, पाया %3 आणि %n अंकांसाठी नाही.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>सेल %1 मधील मजकूर UTF-8 मध्ये नाही</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>वर्कबुक तयार करता आले नाही</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>वर्कशीट %1 तयार करता आली नाही</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>वर्कबुक पूर्ण लिहिता आले नाही</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>%1, पोर्ट %2 वर वर्ग चालवता येत नाही.</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>वर्ग %1 वर चालू आहे</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>वर्ग %1 मध्ये जतन करता येत नाही: %2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>ही विनंती वर्गासाठी खूप मोठी आहे.</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>ही विनंती Numora ने पाठवलेली नाही.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>हा वर्गाचा पत्ता नाही: फळ्यावरून तो पुन्हा स्कॅन करा किंवा टाइप करा.</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>एकाच वेळी खूप जास्त: Numora आपोआप पुन्हा प्रयत्न करतो.</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>वर्ग भरला आहे.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>शिक्षकांचा संगणक आत्ता काम जतन करू शकत नाही: Numora आपोआप पुन्हा प्रयत्न करतो.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 उघडता येत नाही: %2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 हे PEM स्वरूपातील प्रमाणपत्र नाही.</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 ही PEM स्वरूपातील खाजगी किल्ली नाही (RSA किंवा EC, कूटबद्ध नसलेली).</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>वर्गाचा शब्द: %1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>खूप चुकीचे शब्द: एक मिनिट थांबा, मग शब्द पुन्हा लिहा.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>हा वर्गाचा शब्द नाही: फळ्याकडे पाहा आणि तो पुन्हा लिहा.</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 ओळ %2 वर खराब आहे: Numora थेट वर्ग जसा लिहितो तसा तो आता नाही.</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 हा Numora चा थेट वर्ग नाही.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 Numora च्या नवीन आवृत्तीने लिहिला आहे: तो पुढे चालवण्यासाठी Numora अद्ययावत करा.</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>हे उपकरण वर्गात सामील झालेले नाही: पुन्हा सामील व्हा.</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>या कामाचा क्रमांक क्रमाबाहेर आहे.</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>हे काम Numora वाचू शकेल असा कोड नाही.</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>हे काम वर्गाच्या सरावपत्रिकेचे नाही, दुसऱ्या सरावपत्रिकेचे आहे.</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>हे काम सामील झालेल्या विद्यार्थ्याचे नाही, दुसऱ्या विद्यार्थ्याचे आहे.</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>हे काम विद्यार्थ्याच्या क्रमांकानुसार येणाऱ्या प्रकाराचे नाही.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>नेटवर्कवरील वर्ग</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>Numora या संगणकाच्या नेटवर्कवर वर्ग चालवू शकत नाही.</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>विद्यार्थी हा पत्ता उघडतात किंवा स्कॅन करतात:</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>तोच पत्ता QR कोडच्या रूपात</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>शेवटची चूक</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>शेवटच्या पायरीपासून</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>आत्ता काम करणारे विद्यार्थी</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>फळ्यावर दाखवा</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>ज्या पायरीत सर्वाधिक विद्यार्थ्यांनी चूक केली ती दाखवा</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>वर्गात जोडा</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>प्रत्येक विद्यार्थ्याचे नवे काम वर्गात जोडा, जसे त्यांचे कोड जोडतील</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>चालवणे थांबवा</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, उपकरण %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>मदत हवी</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>विद्यार्थी क्रमांक</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>प्रश्न</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>पहिल्या प्रयत्नात बरोबर पायऱ्या</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>चुका</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>या Numora कडे विद्यार्थ्यांसाठी पान नाही: त्याच्यासोबत ब्राउझर आवृत्ती स्थापित करा (share/numora/web).</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>पत्ता हाताने लिहिला? वर्गाचा शब्द: %1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>प्रकार 1 ते %1, प्रत्येक विद्यार्थ्याचा त्याच्या क्रमांकानुसार: विद्यार्थी 1 प्रकार 1 सोडवतो, विद्यार्थी 2 प्रकार 2, असेच पुढे, %1 नंतर पुन्हा सुरुवातीपासून.</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1 (प्रकार %2)</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>HTTPS वर चालवा…</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>शाळेने दिलेले प्रमाणपत्र आणि खाजगी किल्ली वापरून वर्ग चालवा (PEM फाइल्स)</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>शाळेचे प्रमाणपत्र</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>प्रमाणपत्रे (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>त्याची खाजगी किल्ली</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>खाजगी किल्ल्या (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>पाया %1 ते %2 असावा, %3 नाही.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>“%1” हा अंक नाही: पाया 36 च्या पुढे प्रत्येक अंक दशमान पद्धतीत लिहितात, उदा. 12:0:35:7.</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>एक अंक रिकामा आहे: प्रत्येक अंक दोन कोलनच्या मध्ये लिहा, उदा. 12:0:35:7.</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>पाया %1 मध्ये अंक %2 नाही: प्रत्येक अंक पायापेक्षा लहान असतो.</translation>
    </message>
</context>
</TS>
