<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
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

यह प्रोग्राम 3 और 4 अंकों वाली संख्याओं पर कापरेकर प्रक्रिया चलाता है, जो कापरेकर स्थिरांक तक पहुँचती है।

3 अंकों की स्थिति में, 3 से कम अंकों वाली संख्याओं को 3 अंकों की संख्या माना जाता है, और बाईं ओर के खाली स्थानों को शून्य माना जाता है। उदाहरण के लिए, संख्या 8 को 008 माना जाता है। 3 अंकों की संख्याओं के लिए %1 आरंभिक मान हैं।

इसी तरह, 4 अंकों की स्थिति में, 4 से कम अंकों वाली संख्याओं को 4 अंकों की संख्या माना जाता है। उदाहरण के लिए, संख्या 75 को 0075 माना जाता है। 4 अंकों की संख्याओं के लिए %2 आरंभिक मान हैं।

गणना के दौरान 3 या 4 अंकों की मूल संख्याओं से कम अंकों वाली बीच की संख्याएँ बन सकती हैं, पर उन्हें भी 3 या 4 अंकों की संख्या ही माना जाता है।

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 सममित, %2 लगभग सममित, %3 अव्याख्यात</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%2 में से %1 दुगुना करने के नियम से चलते हैं</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>आधार %1 के लिए जाँचा गया (%2 आधार): %3 इसे पूरा करते हैं; अपवाद: %4।</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>चार अंक, 10 से शुरू होने वाले वे आधार B = 2 (mod 4) जिनका आधा भी परास में है: आधार B की चक्र-गणना आधार B/2 जैसी ही है।</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>चार अंक, आधार 3 और आगे: 0 के अलावा अधिकतम एक स्थिर बिंदु।</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>तीन अंक: समान अंकों वाली संख्याओं को छोड़कर हर आरंभिक मान 0 के अलावा एक ही आकर्षक में जाता है: सम आधारों में एक स्थिर बिंदु और विषम आधारों में लंबाई 2 का चक्र।</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>चार अंक, 3 से बड़े विषम आधार: 0 के चक्र को छोड़कर हर चक्र उतना लंबा है जितनी दुगुना करने में उसके शेषफल-युग्म की कक्षा, और चक्र वही हैं जो ±1 मॉड्यूलो भिन्न, शून्येतर वर्गों के अक्रमित युग्मों पर दुगुना करने के हैं।</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>चार अंक, 5 से बड़े विषम आधार: सबसे लंबा चक्र उतना लंबा है जितना 2^m = ±1 (mod B) वाला सबसे छोटा m।</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>चार अंक, 5 से बड़े अभाज्य p: सबसे लंबा चक्र ठीक तब (p - 1)/2 लंबा है जब 2^m = ±1 (mod p) वाला सबसे छोटा m, (p - 1)/2 हो।</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>चार अंक, 3 से बड़े विषम आधार: सबसे लंबा चक्र अधिकतम (B - 1)/2 लंबा है, और इतना लंबा केवल अभाज्य B के लिए।</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>चार अंक, 3 से बड़े विषम आधार: समान अंकों वाली संख्याओं को छोड़कर हर आरंभिक मान अधिकतम 4 चरणों के बाद अपने चक्र पर होता है।</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>आधार %1, %2 अंक: %3 चक्र, सबसे लंबे चक्र की लंबाई %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1; समान अंकों वाली संख्याओं को छोड़कर हर आरंभिक मान एक ही आकर्षक में जाता है</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>आधार %1, %2 अंक: खोज जारी</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>आधार %1, %2 अंक: इस दृश्य की पहुँच से बाहर; numora --atlas आगे तक गिनता है</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>सभी आधारों का एटलस</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>नीचे की ओर आधार, दाईं ओर अंक: हर खाने में चक्रों की संख्या, रंग जितना गहरा उतने अधिक; • बताता है कि समान अंकों वाली संख्याओं को छोड़कर हर आरंभिक मान एक ही आकर्षक में जाता है। किसी खाने को चुनकर उसकी प्रक्रिया देखें।</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>एटलस</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>पहुँच की सभी प्रक्रियाएँ मिल गईं: %1।</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>चक्र खोजे जा रहे हैं: %2 में से %1 प्रक्रियाएँ।</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिखा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 किसी सर्वेक्षण का खंड नहीं है; खंडों को उनके अपने फ़ोल्डर में रखें।</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 खराब हो गया है; उसका खंड फिर से गिना जाता है।</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 किसी दूसरे सर्वेक्षण का खंड है; हर सर्वेक्षण के खंड उसके अपने फ़ोल्डर में रखें।</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 में खंड %2 है, पर उसका नाम खंड %3 का है; हर खंड को उसके अपने नाम से रखें।</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1: इसमें कोई QR कोड पढ़ा नहीं जा सका।</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1: %n QR कोड मिला, पढ़े गए: %2।</numerusform>
            <numerusform>%1: %n QR कोड मिले, पढ़े गए: %2।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1: %n QR कोड मिला, पढ़े गए: %2, नहीं पढ़े जा सके: %3।</numerusform>
            <numerusform>%1: %n QR कोड मिले, पढ़े गए: %2, नहीं पढ़े जा सके: %3।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1: फ़ाइल पढ़ने के लिए बहुत बड़ी है: %2 MB, जबकि अधिक से अधिक %3 MB पढ़े जाते हैं।</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1: चित्र पढ़ने के लिए बहुत बड़ा है: %2 × %3 पिक्सेल, जबकि अधिक से अधिक %4 मेगापिक्सेल और हर भुजा पर %5 पिक्सेल पढ़े जाते हैं।</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1: चित्र क्षतिग्रस्त या अधूरा है, और पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1: यह फ़ाइल चित्र नहीं है।</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 Numora की कक्षा फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 खराब हो गई है: इसका नाम या इसके कोड वैसे पाठ नहीं हैं जैसे Numora लिखता है।</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 को Numora के नए संस्करण ने सहेजा है: इसे खोलने के लिए Numora को अपडेट करें।</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 में %2 कोड हैं: कक्षा फ़ाइल में अधिक से अधिक %3 कोड हो सकते हैं।</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 कक्षा फ़ाइल के लिए बहुत बड़ी है: कक्षा फ़ाइल अधिक से अधिक %2 MB की हो सकती है।</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 खराब हो गई है: यह बहुत जल्दी समाप्त हो जाती है, जैसे कॉपी करते समय कटी हुई फ़ाइल।</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 खराब हो गई है: बाइट %2 के आगे इसे पढ़ा नहीं जा सकता।</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>कक्षा “%1” और उसका %n कोड इस ब्राउज़र से हटाएँ? इसे वापस नहीं लाया जा सकता।</numerusform>
            <numerusform>कक्षा “%1” और उसके %n कोड इस ब्राउज़र से हटाएँ? इसे वापस नहीं लाया जा सकता।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1, %2 अंकों वाले, बीज %3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1, आधार %2, %3 अंकों वाले, बीज %4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>विद्यार्थी क्रमांक</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>पूरे किए गए प्रश्न (%1 में से)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>पहली बार में सही चरण</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>संकेत</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>गलतियाँ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>टिप्पणी</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>गलती</translation>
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
        <translation>चरण</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>लिखा गया</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>सही</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>“अभ्यास” ने क्या कहा</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>आरंभिक मान</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>गलती करने वाले विद्यार्थी</translation>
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
        <translation>%1, %2 से %3 चरण</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>क्रमांक %1 का कोड रिपोर्ट से बाहर रखा गया है: उसका काम फिर से नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>क्रमांक %1: यह कोड किसी दूसरे अभ्यास-पत्र का है (%2); कक्षा %3 पर काम कर रही है।</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>क्रमांक %1: यह कोड पहले ही जोड़ा जा चुका है।</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>क्रमांक %1: यह कोड कक्षा में पहले से मौजूद कोड से पुराना काम है; वह कोड इसी काम को आगे बढ़ाता है।</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>क्रमांक %1 के विद्यार्थी ने पहले कोई दूसरा काम जमा किया है: दोनों कोड रखे गए हैं और चिह्नित हैं, और यह बाद वाला गिना जाएगा।</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>क्रमांक %1: बाद में जमा किए गए काम से बदला गया; कुल %3, पूरे किए गए %2।</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>क्रमांक %1 जोड़ा गया: कुल %3, पूरे किए गए %2।</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>handed in twice: this code counts</source>
        <translation>दो बार जमा: यह कोड गिना गया</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>दो बार जमा: इसकी जगह बाद वाला कोड गिना गया</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>यह गलती करने वाले विद्यार्थी</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>उन विद्यार्थियों की गलतियाँ</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>लगने वाले चरण</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>इसे पूरा करने वाले विद्यार्थी</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>कक्षा</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>बिना नाम की कक्षा</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>अभ्यास-पत्र</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>रूप</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Read QR codes</source>
        <translation>QR कोड पढ़ें</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>चित्र (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>कक्षा खोलें</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Numora कक्षा (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>कक्षा</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>इस कक्षा के कोड किसी फ़ाइल में नहीं हैं। इसे बंद करें और उन्हें खो दें?</translation>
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
        <translation>विद्यार्थियों के जमा करने के कोड, हर पंक्ति में एक, टाइप किए या चिपकाए हुए; Ctrl+Enter उन्हें जोड़ता है</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>QR कोड पढ़ें…</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>QR कोड के चित्रों से जमा करने के कोड पढ़ें: फ़ोटो या स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>कक्षा रिपोर्ट</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>पूरी कक्षा की गलतियाँ</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>सबसे ज़्यादा गलत हुए प्रश्न</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>नई कक्षा</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>कक्षा खोलें…</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>कक्षा सहेजें…</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>रिपोर्ट सहेजें…</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>अंक-पंजी के लिए CSV के रूप में, या वर्कबुक के रूप में</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>रिपोर्ट छापें…</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>जोड़े गए कोड: %1।</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>कक्षा %1 पर काम कर रही है।</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>अभी कोई कोड नहीं: पहला सही कोड तय करता है कि कक्षा कौन-सा अभ्यास-पत्र करेगी।</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>कक्षा: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 नहीं खुल सकी: %2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Numora कक्षा (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel फ़ाइल (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>रूप के अनुसार आरंभिक मान</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>रखे गए, पढ़े नहीं गए</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>कक्षा फ़ाइल के वे कोड जिन्हें Numora का यह संस्करण नहीं पढ़ सकता: हटाए जाने तक वे फ़ाइल में जैसे हैं वैसे ही रखे जाते हैं</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>चुना गया कोड कक्षा और उसकी फ़ाइल से हटाएँ</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>इस कक्षा को नेटवर्क पर चलाएँ…</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>विद्यार्थी अपने उपकरणों पर एक पता खोलते हैं, और उनका काम साथ-साथ यहाँ दिखता है</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>प्रश्न %1: उसकी गलती %2 इस प्रश्न में हो ही नहीं सकती।</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>प्रश्न %1: उसकी गलती %2 चरण %3 बताती है; प्रश्न में %4 चरण हैं।</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>प्रश्न %1 स्तंभ %2 में गलती बताता है; उसकी संख्याओं में %3 अंक हैं।</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>प्रश्न %1 अंक %2 बताता है, जो आधार %3 में नहीं होता।</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>प्रश्न %1 में %2 चरण बताए गए हैं; उसमें %3 चरण हैं।</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>प्रश्न %1 को उसके %3 में से केवल %2 चरणों के बाद “हो गया” दिखाया गया है।</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>प्रश्न %1 पूरा दिखाया गया है, पर “हो गया” कभी नहीं दबाया गया।</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>यह कोड ऐसा अभ्यास-पत्र बताता है जो Numora नहीं बना सकता: %1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>यह कोड %1 प्रश्न बताता है; उसके अभ्यास-पत्र में %2 हैं।</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>प्रश्न %2 पूरा होने से पहले ही प्रश्न %1 शुरू कर दिया गया।</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>एटलस में चार अंक आधार %1 तक जाते हैं, %2 तक नहीं।</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>--atlas के साथ: तीन और चार अंकों के दावों को आधार-दर-आधार जाँचता है, और हर दावे को जाँचे गए आधारों और सभी अपवादों के साथ छापता है।</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>--atlas के साथ: तीन और चार अंकों की हर प्रक्रिया की पूर्वावधि (किसी आरंभिक मान को अपने चक्र तक पहुँचने में लगने वाले सबसे अधिक चरण) और चार अंकों के लिए उसके चक्रों के लेबल जोड़ता है: विषम आधारों में कितने चक्र शेषफल-युग्मों पर दुगुना करने के नियम से चलते हैं, सम आधारों में कितने सममित, लगभग सममित या अव्याख्यात हैं।</translation>
    </message>
    <message>
        <source> or </source>
        <translation> या </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>तीन और चार अंकों वाली संख्याओं के लिए कापरेकर प्रक्रिया की तालिका बनाता है।
बिना विकल्पों के, चार अंकों की तालिका वाली विंडो खोलता है।</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमांड लाइन के विकल्पों की सहायता दिखाता है।</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>तालिका को वर्कबुक &lt;file&gt; (.xlsx) में लिखकर बंद होता है, कोई विंडो खोले बिना।</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>--base और --digits की प्रक्रिया का सटीक सर्वेक्षण करता है: उसके चक्र, हर चक्र पर कितने आरंभिक मान पहुँचते हैं और उन्हें कितने चरण लगते हैं। रिपोर्ट छापकर बंद होता है।</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>&lt;value&gt; (आधार के अंकों में) का उसके चक्र तक का पथ छापता है, हर पंक्ति में एक घटाव, और बंद होता है।</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>तालिका को PDF फ़ाइल &lt;file&gt; में लिखकर बंद होता है, कोई विंडो खोले बिना।</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>--worksheet के साथ: प्रश्नों की संख्या, %1 से %2 (डिफ़ॉल्ट %3)।</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>--worksheet के साथ: वह बीज जिससे आरंभिक मान चुने जाते हैं; एक ही बीज से एक ही पत्र बनता है (डिफ़ॉल्ट: एक नया, जो पत्र पर छपता है)।</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>--worksheet के साथ: उत्तर-कुंजी छोड़ देता है।</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>--worksheet के साथ: रूप 1 से n तक एक ही फ़ाइल में, हर रूप का एक पत्र और अंत में सारी उत्तर-कुंजियाँ; क्विज़ प्लेटफ़ॉर्म के लिए हर रूप की एक श्रेणी। --host-class के साथ: हर विद्यार्थी का रूप उसके क्रमांक से।</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base %1 से %2 होना चाहिए, “%3” नहीं।</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits एक पूर्ण संख्या होनी चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey और --path एक साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save, --survey और --path के साथ नहीं चलता।</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1, --save, --survey और --path के साथ नहीं चलता।</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf और --worksheet एक साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant और --variants एक साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 केवल --worksheet के साथ चलता है।</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 को एक फ़ाइल नाम चाहिए।</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count %1 से %2 होना चाहिए, “%3” नहीं।</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed एक पूर्ण संख्या होनी चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित तर्क “%1”।</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits %1 होना चाहिए, “%2” नहीं।</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save को एक फ़ाइल नाम चाहिए।</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora: %1 “numora --help” देखें।
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>--base और --digits की प्रक्रिया का हर चक्र खोजता है, सर्वेक्षण की सीमाओं से बहुत आगे तक, आरंभिक मान गिने बिना; --digits 5-100 जैसा परास भी हो सकता है, जिससे हर अंक-संख्या की एक पंक्ति वाली तालिका बनती है। रिपोर्ट छापकर बंद होता है।</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits एक पूर्ण संख्या या 5-100 जैसा परास होना चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles केवल --base, --digits और --json के साथ चलता है।</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json केवल --survey या --cycles के साथ चलता है।</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>--survey के साथ: गिनती का हर पूरा हुआ खंड फ़ोल्डर &lt;dir&gt; में रखता है, ताकि बीच में रुका सर्वेक्षण उसी फ़ोल्डर के साथ फिर शुरू करने पर वहीं से आगे चले जहाँ रुका था।</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint केवल --survey के साथ चलता है।</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>कक्षा के लिए अभ्यास-पत्र &lt;file&gt; में लिखता है: PDF, प्रश्न और अलग पन्नों पर उत्तर-कुंजी; या, .xml या .gift पर खत्म होने वाले नाम के लिए, प्रश्न और उनके उत्तर क्विज़ प्लेटफ़ॉर्म के लिए Moodle XML या GIFT में।</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>--worksheet या --host-class के साथ: केवल वे आरंभिक मान जिन्हें इतने चरण लगते हैं, जैसे 5 या 5-7।</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>--worksheet के साथ: पत्र का रूप %1 से %2, कक्षा के लिए: वही चरण, दूसरे आरंभिक मान।</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps चरणों की संख्या या 5-7 जैसा परास होना चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 %2 से %3 होना चाहिए, “%4” नहीं।</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>&lt;n&gt; अंकों वाली संख्याओं की तालिका: %1 (डिफ़ॉल्ट %2)। --survey के साथ सर्वेक्षण की सीमाओं के भीतर कितने भी अंक; --path के साथ 1000 तक; --worksheet के साथ 2 से %3 तक।</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>--survey और --path का आधार: %1 से %2 (डिफ़ॉल्ट 10); अंक 0-9, फिर A-Z। --worksheet के साथ: %1 से %3।</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base केवल --survey, --path, --cycles या --worksheet के साथ चलता है।</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>--bases और --digits की हर प्रक्रिया के चक्र खोजता है, दोनों एक संख्या या परास (डिफ़ॉल्ट: आधार 2 से 36, हर एक जहाँ तक एटलस पहुँचे): हर प्रक्रिया की एक पंक्ति, उसके चक्रों की लंबाइयों के साथ, और यह कि क्या समान अंकों वाली संख्याओं को छोड़कर हर आरंभिक मान एक ही आकर्षक में जाता है। तालिका छापकर बंद होता है।</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>--atlas के साथ: आधार, एक या 2-36 जैसा परास।</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>--atlas के साथ: तालिका के बजाय CSV छापता है।</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>--atlas के साथ: हर आधार और स्तंभ के लिए OEIS जैसी b-फ़ाइल भी फ़ोल्डर &lt;dir&gt; में लिखता है।</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>--survey, --cycles या --atlas के साथ: रिपोर्ट के बजाय JSON छापता है।</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles को एक फ़ोल्डर चाहिए।</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases %1 से %2 तक का आधार या 2-36 जैसा परास होना चाहिए, “%3” नहीं।</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>एटलस</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas केवल --bases, --digits, --json, --csv, --bfiles, --theory और --claims के साथ चलता है।</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json और --csv एक साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 केवल --atlas के साथ चलता है।</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits “%1” उलटा है; छोटी संख्या पहले लिखें: %2-%3।</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>अभ्यास-पत्र के प्रश्नों को &lt;file&gt; में लर्निंग प्लेटफ़ॉर्म के लिए SCORM पैकेज के रूप में लिखता है: “अभ्यास”, और हर विद्यार्थी के अंक और हर चरण प्लेटफ़ॉर्म की अंक-पंजी में। --worksheet के विकल्प लेता है।</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>--scorm के साथ: 1.2 (डिफ़ॉल्ट, जिसे हर प्लेटफ़ॉर्म चलाता है) या 2004।</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>--scorm के साथ: पहली बार में सही चरणों का वह प्रतिशत जो विद्यार्थी को उत्तीर्ण होने के लिए चाहिए (डिफ़ॉल्ट: कोई नहीं; सब पूरा करने पर “पूर्ण”)।</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm, --worksheet और --pdf एक साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 केवल --scorm के साथ चलता है।</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version 1.2 या 2004 होना चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass 0 से 100 तक का प्रतिशत होना चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>कक्षा के नेटवर्क पर विद्यार्थियों के उपकरणों के लिए कक्षा चलाता है, बिना विंडो के, रोके जाने तक।</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>--host-class के साथ: लाइव कक्षा की फ़ाइल; यदि वह पहले से है, तो वहीं से आगे।</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>--host-class के साथ: पोर्ट; न दिया जाए तो %1।</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>--host-class के साथ: वह एक पता जिस पर कक्षा चलानी है; न दिया जाए तो स्थानीय नेटवर्क के पते।</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class को --class और एक फ़ाइल नाम चाहिए।</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port 1 से 65535 होना चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind 127.0.0.1 जैसा पता होना चाहिए, “%1” नहीं।</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>--host-class और --key के साथ: इस प्रमाणपत्र (PEM) से HTTPS पर कक्षा चलाता है।</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>--host-class और --cert के साथ: प्रमाणपत्र की निजी कुंजी (PEM)।</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class केवल --class, --port, --bind, --cert, --key और अभ्यास-पत्र के --base, --digits, --count, --seed, --steps और --variants के साथ चलता है।</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class, --port, --bind, --cert और --key केवल --host-class के साथ चलते हैं।</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert और --key साथ-साथ चलते हैं।</translation>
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
        <translation>पूर्वावधि</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>चक्र</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>सबसे लंबा</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>आगे के शून्य के बिना</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1: लंबाई %2, आगे के शून्य सहित</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1: लंबाई %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>चक्र: %1, सदस्य: %2, आगे के शून्य सहित: %3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>आधार</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>एकल आकर्षक</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>लंबाइयाँ</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>लंबाइयाँ: %1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>%1 अंकों में मिली लंबाइयाँ: %2।</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>%1 अंकों में लंबाई 6 का कोई चक्र नहीं।</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>लंबाई 6 का चक्र पहली बार %1 अंकों वाली संख्याओं में दिखाई देता है।</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>लंबाई %1 का चक्र पहली बार %n अंक वाली संख्याओं में दिखाई देता है</numerusform>
            <numerusform>लंबाई %1 का चक्र पहली बार %n अंकों वाली संख्याओं में दिखाई देता है</numerusform>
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
        <translation>आगे के शून्य के बिना लंबाइयाँ</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>हर लंबाई का सबसे छोटा सदस्य</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>आगे के शून्य के बिना लंबाइयाँ: %1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>आगे के शून्य के बिना हर लंबाई का सबसे छोटा सदस्य: %1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>टपल: %1, आवर्ती टपल: %2, SHA-256: %3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>आगे के शून्य के बिना, लंबाई %1 का चक्र पहली बार %n अंक वाली संख्याओं में दिखाई देता है</numerusform>
            <numerusform>आगे के शून्य के बिना, लंबाई %1 का चक्र पहली बार %n अंकों वाली संख्याओं में दिखाई देता है</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1, कमिट %2, %3 MPI रैंक पर, %4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1, कमिट %2, %3 थ्रेड पर, %4</translation>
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
        <translation>करके दिखाएँ</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>आरंभिक मान:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>आरंभिक मान</translation>
    </message>
    <message>
        <source>What comes next?</source>
        <translation>आगे क्या आएगा?</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>हर परिणाम को अगली कुंजी दबाने तक छिपाएँ, ताकि कक्षा पहले उत्तर दे (N)</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>प्रोजेक्टर पर कक्षा को प्रक्रिया दिखाएँ, हर कुंजी पर एक उप-चरण (F11: पूरी स्क्रीन)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n चरण</numerusform>
            <numerusform>%n चरणों</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>दाएँ से स्तंभ %1: %2 में से उधार दिया 1 घटाएँ और अगले स्तंभ से 1 उधार लें: %3 − %4 = %5।</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>दाएँ से स्तंभ %1: %2 में से %3 नहीं घट सकता, इसलिए अगले स्तंभ से 1 उधार लें: %4 − %3 = %5।</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>दाएँ से स्तंभ %1: %2 में से उधार दिया 1 घटाने पर %3 बचता है: %3 − %4 = %5।</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>दाएँ से स्तंभ %1: %2 − %3 = %4।</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>%1 के सभी अंक एक जैसे हैं, इसलिए अंतर तुरंत 0 हो जाता है: कम से कम दो अलग-अलग अंकों वाली संख्या चुनें।</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>%1 से शुरू करें।</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>%1 के अंक सबसे बड़े से सबसे छोटे तक: %2।</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>और सबसे छोटे से सबसे बड़े तक: %1। घटाएँ: %2 − %1।</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>अंतर %1 ही अगली संख्या है।</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1: प्रक्रिया यहाँ %2 के बाद समाप्त होती है।</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 फिर से आया: प्रक्रिया यहाँ %2 के बाद समाप्त होती है।</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   चरण: %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>कापरेकर प्रक्रिया तालिका</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>तीन और चार अंकों वाली संख्याओं के लिए कापरेकर प्रक्रिया की तालिका</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 सहेजा नहीं जा सका: %2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1: %2 आरंभिक मान, %3, अधिकतम %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>%1 का सर्वेक्षण हो रहा है …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>सर्वेक्षण नहीं हो सकता: %1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 “अनुसरण” इसकी किसी भी संख्या का पथ दिखाता है।</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>मानचित्र नहीं: मानचित्र अधिकतम %1 आरंभिक मान दिखाता है।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1: %2 आरंभिक मान, %3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1 (लंबाई %2 का चक्र)</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>तालिका में %1 और</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1: तालिका का कोई आरंभिक मान नहीं, ये 0 पर जाते हैं</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>एक आरंभिक मान, जैसे 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>चरण: </translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>आकर्षक: </translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1: %2; आरंभिक मान %3 अंकों तक ही गिने जाते हैं</translation>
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
        <translation>%1 %2 पूरा</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>पंक्तियाँ: शुरू के अंक; स्तंभ: अंतिम %n अंक। किसी खाने को खोजने के लिए उस पर क्लिक करें, या उस पर Enter दबाएँ।</numerusform>
            <numerusform>पंक्तियाँ: शुरू के अंक; स्तंभ: अंतिम %n अंक। किसी खाने को खोजने के लिए उस पर क्लिक करें, या उस पर Enter दबाएँ।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>पंक्तियाँ: शुरू के अंक; स्तंभ: अंतिम %n अंक। किसी खाने का अनुसरण करने के लिए उस पर क्लिक करें, या उस पर Enter दबाएँ।</numerusform>
            <numerusform>पंक्तियाँ: शुरू के अंक; स्तंभ: अंतिम %n अंक। किसी खाने का अनुसरण करने के लिए उस पर क्लिक करें, या उस पर Enter दबाएँ।</numerusform>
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
        <translation>आधार</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>आकर्षक</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>रंग इसके अनुसार</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>सहेजें…</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>सर्वेक्षण को वर्कबुक (.xlsx) के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>सर्वेक्षण की प्रगति</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>सर्वेक्षण रोकें (Esc)</translation>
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
        <translation>पथ</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>आधार (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>अंक (&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>रंग इसके अनुसार (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>अनुसरण (&amp;F):</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>इस प्रक्रिया का अभ्यास करें</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>यह प्रक्रिया चरण-दर-चरण करें, हर चरण जाँचा जाता है: आधार 16 तक, अधिकतम 6 अंक</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>करके दिखाएँ</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>प्रोजेक्टर पर कक्षा को प्रक्रिया दिखाएँ, हर कुंजी पर एक उप-चरण, अनुसरण की गई संख्या से</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>एटलस (&amp;A)</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>हर आधार और अंक-संख्या एक नज़र में: हर प्रक्रिया में कितने चक्र हैं, और कहाँ हर आरंभिक मान एक ही आकर्षक में जाता है</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>इनपुट सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>अमान्य इनपुट: सभी अंक बराबर हैं</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>मान मिल गया</translation>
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
        <translation>जमा करने का कोड लिखें या चिपकाएँ।</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>समूह %1: %2 जमा करने के कोड का चिह्न नहीं है।</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>समूह %1 जाँच में सही नहीं बैठता: उसका कोई चिह्न गलत लिखा या पढ़ा गया है।</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>कोड बहुत जल्दी खत्म हो जाता है: एक समूह छूट गया है।</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>यह Numora का जमा करने का कोड नहीं है।</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>यह कोड Numora के नए संस्करण ने बनाया है: इसे पढ़ने के लिए Numora को अपडेट करें।</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>आपका क्रमांक %1 से %2 तक की एक पूर्ण संख्या है: वही जो आपके शिक्षक ने आपको दिया है।</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>यह किसी भी जमा करने के कोड से लंबा है।</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>कक्षा दृश्य एक बार में अधिकतम %1 कोड लेता है: उन्हें हिस्सों में जोड़ें।</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>पंक्तियाँ %1 से %2 कई पंक्तियों में लिखा एक ही कोड लगती हैं; साथ पढ़ने पर: %3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>यह पाठ एक बार में जोड़ने के लिए बहुत लंबा है (अधिक से अधिक %1 MB): कोड एक-एक कक्षा करके जोड़ें।</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” मान्य पूर्णांक नहीं है।</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>संकेत-सूची</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>सभी आरंभिक मानों का मानचित्र</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 खाने, हर संख्या का एक</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1: इसमें %2 नहीं है</translation>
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
        <translation>दो</translation>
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
        <translation>पाँच</translation>
    </message>
    <message>
        <source>six</source>
        <translation>छह</translation>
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
        <translation>नौ</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>दस</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>तालिका को वर्कबुक के रूप में सहेजें (Ctrl+S)</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>सभी आरंभिक मानों का मानचित्र और उन्हें कितने चरण लगते हैं, किसी भी आधार में और कितने भी अंकों के साथ</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>Numora के बारे में (F1)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>तालिका</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>आधार:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>अंक:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>जो दिख रहा है उसका लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>लिंक कॉपी हो गया</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>बड़ा करें (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>छोटा करें (-)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>मानचित्र</translation>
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
        <translation>उत्तर-कुंजी</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>छापें…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>रंग इसके अनुसार:</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>दस्तावेज़:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>इनका अभ्यास करें</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>लिखित घटाव</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>यह सेट किसी दूसरे टैब में बदला गया है, इसलिए यह टैब अब अपना काम नहीं सहेजता। दूसरे टैब के काम से आगे बढ़ने के लिए पेज फिर से लोड करें।</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Numora का नया संस्करण तैयार है।</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>स्कैन करें</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>कैमरे से जमा करने के कोड पढ़ें; कैमरे की अनुमति इसी समय माँगी जाती है, पहले नहीं</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>स्कैन करना बंद करें</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>कैमरा क्या देख रहा है</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>हर विद्यार्थी का QR कोड कैमरे के सामने रखें; पढ़ा गया हर कोड जुड़ जाता है।</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>यहाँ कैमरा इस्तेमाल नहीं हो सकता: %1 कोड अब भी टाइप किए, चिपकाए या चित्रों से पढ़े जा सकते हैं।</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV के रूप में सहेजें</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>अंक-पंजी या स्प्रेडशीट के लिए: हर विद्यार्थी की एक पंक्ति, गिनतियाँ संख्याओं के रूप में</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>वर्कबुक के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>Moodle XML के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>GIFT के रूप में सहेजें</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>प्रक्रिया, हर कुंजी पर एक उप-चरण: दायाँ तीर, स्पेस या Page Down आगे ले जाता है, बायाँ तीर या Page Up पीछे</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>कम से कम चरण:</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>अधिकतम चरण:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>रूप:</translation>
    </message>
    <message>
        <source>Variants 1 to %1</source>
        <translation>रूप 1 से %1 तक</translation>
    </message>
    <message>
        <source>Only starting values that need this many steps; empty: any</source>
        <translation>केवल वे आरंभिक मान जिन्हें इतने चरण लगते हैं; खाली: कितने भी</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>सभी कोड के साथ कक्षा फ़ाइल डाउनलोड करें: यह दूसरे कंप्यूटर पर, पेज पर या डेस्कटॉप प्रोग्राम में खुलती है</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>कक्षा हटाएँ…</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>रखी गई कक्षाएँ</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>कक्षा का नाम</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>%1 की कक्षा</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>कक्षा दृश्य के भीतर कुछ गड़बड़ हो गई (%1)। इस ब्राउज़र में रखे कोड सुरक्षित हैं; दृश्य फिर से शुरू हो गया है।</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>यह ब्राउज़र कोड नहीं रखता: पेज बंद करने से पहले कक्षा फ़ाइल सहेजें (कक्षा सहेजें…), ताकि कोई कोड न खोए।</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>कक्षा “%1” खुल गई है। इसमें कोड: %2।</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>लर्निंग प्लेटफ़ॉर्म ने आपका पिछला उत्तर नहीं लिया। वह यहीं रखा है और आपके अगले उत्तर के साथ फिर से भेजा जाएगा।</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>कोई लर्निंग प्लेटफ़ॉर्म नहीं मिला, इसलिए आपका काम इसी ब्राउज़र में रहेगा।</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>SCORM 1.2 के लिए सहेजें</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>SCORM 2004 के लिए सहेजें</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>अपना क्रमांक लिखें और Enter दबाएँ: फिर आपके शिक्षक आपका काम साथ-साथ देखते हैं।</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>आपके शिक्षक आपका काम साथ-साथ देख रहे हैं।</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>भेजे जाने की प्रतीक्षा में: %1। नेटवर्क लौटते ही Numora इन्हें भेज देगा; काम जारी रखें।</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>उत्तीर्ण अंक:</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>पहले अपना क्रमांक लिखें: आपके प्रश्न उसी पर निर्भर हैं।</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>कक्षा से जुड़ें</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>बोर्ड पर लिखा कक्षा का शब्द:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>यह कक्षा का शब्द नहीं है: बोर्ड देखें और इसे दोबारा लिखें।</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>बहुत अधिक गलत शब्द: एक मिनट रुकें, फिर शब्द दोबारा लिखें।</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>शिक्षक का कंप्यूटर उत्तर नहीं दे रहा: नेटवर्क जाँचें और फिर से कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>आरंभिक मान में कम से कम एक अंक होना चाहिए।</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 आधार %2 की संख्या नहीं है: %3 आधार %2 का अंक नहीं है।</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 आधार %2 की संख्या नहीं है: एक वर्ण आधार %2 का अंक नहीं है।</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 में %2 अंक हैं; %3 में अधिकतम %4 अंक होते हैं।</translation>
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
        <translation>प्रक्रिया %1 पर समाप्त हुई: “हो गया” दबाएँ और चरण गिनें।</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 फिर से आया, इसलिए प्रक्रिया वहीं समाप्त हुई: “हो गया” दबाएँ और चरण गिनें।</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>अभी नहीं: तब तक जारी रखें जब तक अंतर %1 न हो जाए।</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>अभी नहीं: तब तक जारी रखें जब तक इस प्रश्न की कोई संख्या फिर से न आए।</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>कितने चरण लगे, यह पूर्ण संख्या में लिखें।</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>%1 नहीं: पहली बार %2 आने तक की घटाने की क्रियाएँ गिनें।</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>%1 नहीं: संख्याओं के अपने चक्र तक पहुँचने तक के चरण गिनें।</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>पूरे किए गए प्रश्न: %2 में से %1। पहली बार में सही चरण: %4 में से %3। संकेत: %5। बीज: %6।</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>अंत के बाद एक और चरण</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>“हो गया” बहुत जल्दी दबाया</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>लगने वाले चरण गलत गिने</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>लगने वाले चरण संख्या में नहीं लिखे</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>ऐसा चिह्न जो अंक नहीं है</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>आगे का शून्य छोड़ दिया</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>एक अंक ज़्यादा</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>एक अंक छूट गया</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>एक अंक ज़्यादा बार लिखा</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>अंक क्रम में नहीं</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>उधार का 1 नहीं घटाया</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>उधार का 1 दो बार घटाया</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>बिना उधार के 1 घटाया</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>बड़े अंक में से छोटा अंक घटाया</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>अंतर का एक स्तंभ गलत</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>प्रश्न %1: %2।</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>प्रश्न %1, चरण %2: %3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>प्रश्न %1: आवश्यक चरण</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>यह सेट पूरा नहीं हुआ है। इसे बंद करें और इसका काम खो दें?</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>नए प्रश्न</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>नए बीज से नए प्रश्न चुनें</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>अंक बड़े से छोटे</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>अंक छोटे से बड़े</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>अंतर</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>संकेत दिखाएँ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>लगने वाले चरण:</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>लगने वाले चरण</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>प्रश्न %2 में से %1: %3 से शुरू करें</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>बड़े से छोटे</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>छोटे से बड़े</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>सही! यह रहा अगला प्रश्न।</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>जब इस प्रश्न की कोई संख्या फिर से आए, तब प्रक्रिया समाप्त होती है: फिर “हो गया” दबाएँ।</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>%1 से:</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>अभ्यास: %1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>सारांश छापें…</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>अब तक का अपना काम शिक्षक के लिए एक कोड के रूप में दिखाएँ</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>आपका क्रमांक:</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>आपका क्रमांक</translation>
    </message>
    <message>
        <source>Hand-in code</source>
        <translation>जमा करने का कोड</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR कोड</translation>
    </message>
    <message>
        <source>A QR code of the same hand-in code, for your teacher&apos;s camera</source>
        <translation>इसी जमा करने के कोड वाला QR कोड, शिक्षक के कैमरे के लिए</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>यह कोड अपने शिक्षक को दिखाएँ, या उन्हें इसे स्कैन करने दें।</translation>
    </message>
    <message>
        <source>Hand-in code: %1</source>
        <translation>जमा करने का कोड: %1</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>Kaprekar routine, %1 digits: %2 starting values</source>
        <translation>कापरेकर प्रक्रिया, %1 अंक: %2 आरंभिक मान</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>पृष्ठ %1 / %2</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>कापरेकर प्रक्रिया अभ्यास-पत्र, %1 अंक</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>बीज %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>अभ्यास-पत्र बीज %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>अभ्यास-पत्र बीज %1 रूप %2</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>अभ्यास-पत्र बीज %1 रूप 1-%2</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  %2 से शुरू करें</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>उत्तर-कुंजी (बीज %1)</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>कुल %1</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>नाम: ______________________________    दिनांक: ________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>रूप %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n चरण</numerusform>
            <numerusform>%n चरण</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>%1 से %2 चरण</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>उत्तर-कुंजी (बीज %1, %2)</translation>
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
        <translation>कापरेकर प्रक्रिया अभ्यास-पत्र, आधार %1, %2 अंक</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>छापें</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>तालिका</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>एक अभ्यास-पत्र</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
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
        <translation>उत्तर-कुंजी (&amp;K)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>छापें (&amp;P)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>दस्तावेज़ (&amp;D):</translation>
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
        <translation>%1 पर छापा नहीं जा सकता</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>इनका अभ्यास करें (&amp;R)</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>ये प्रश्न चरण-दर-चरण करें, हर चरण जाँचा जाता है</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>क्विज़ के लिए सहेजें (&amp;Q)…</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>प्रश्न और उनके उत्तर Moodle XML या GIFT में, विद्यालय के क्विज़ प्लेटफ़ॉर्म के लिए</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>क्विज़ के लिए सहेजें</translation>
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
        <translation>कोई भी</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>कम से कम चरण</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>अधिकतम चरण</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>उन्हीं चरणों वाला दूसरा पत्र, पास बैठे विद्यार्थी के लिए: वही बीज और रूप वही पत्र देते हैं</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>रूप 1 से %1 तक (&amp;1)</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>1 से चुने गए रूप तक हर रूप का एक पत्र, एक ही दस्तावेज़ में, और अंत में सारी उत्तर-कुंजियाँ</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>अधिकतम चरण (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>रूप (&amp;V):</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>कम से कम चरण (&amp;F):</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>आधार</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>आधार (&amp;B):</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>अंक (&amp;G):</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>लर्निंग प्लेटफ़ॉर्म के लिए सहेजें (&amp;L)…</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>इन प्रश्नों का “अभ्यास” SCORM पैकेज के रूप में, हर विद्यार्थी के अंक और हर चरण प्लेटफ़ॉर्म की अंक-पंजी में</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>लर्निंग प्लेटफ़ॉर्म के लिए सहेजें</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>SCORM 1.2 पैकेज (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>SCORM 2004 पैकेज (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>उत्तीर्ण अंक (&amp;M):</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>उत्तीर्ण अंक (पहली बार में सही चरणों का प्रतिशत)</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>पहली बार में सही चरणों का वह प्रतिशत जो विद्यार्थी को लर्निंग प्लेटफ़ॉर्म की अंक-पंजी में उत्तीर्ण होने के लिए चाहिए; कोई नहीं: सब पूरा करने पर “पूर्ण”</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>%1 से शुरू करें।</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>चरण %1:</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>प्रश्न %1</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>लगने वाले चरण:</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora: %1, %2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>प्रश्न %1, चरण %2</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>प्रश्न %1, लगने वाले चरण</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>आधार %1 अपने चक्रों के लिए 3 अंकों तक जाता है, 4 तक नहीं।</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>आधार 36 के बाद चक्र 3 या 4 अंक लेते हैं, %1 नहीं।</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>आधार 2 से 36 होना चाहिए, %1 नहीं।</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>अंकों की संख्या कम से कम 1 होनी चाहिए, %1 नहीं।</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>पथ में अधिकतम %1 अंक हो सकते हैं, %2 नहीं।</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>सर्वेक्षण में आधार %1 के लिए अधिकतम %2 अंक हैं, %3 नहीं।</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>आधार %1, %2 अंक</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>चक्रों के लिए आधार %1 में अधिकतम %2 अंक हो सकते हैं, %3 नहीं।</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>आधार %1, %n अंक</numerusform>
            <numerusform>आधार %1, %n अंक</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>चक्रों की गणना के लिए आधार %1 में अधिकतम %2 अंक हो सकते हैं, %3 नहीं।</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>लर्निंग प्लेटफ़ॉर्म के लिए “अभ्यास” %1 में स्थापित नहीं है: scripts/build-web.sh उसे वहाँ बनाता है।</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>उत्तीर्ण अंक 0 से 100 तक की पूर्ण संख्या (प्रतिशत) होना चाहिए, “%1” नहीं।</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>लगने वाले चरणों के अनुसार आरंभिक मान</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>यहाँ अंतर लिखें।</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>यहाँ %1 के अंक लिखें।</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 आधार %2 का अंक नहीं है।</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 अंक नहीं है।</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>खाली जगह (स्पेस) अंक नहीं है।</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>ऋण चिह्न अंक नहीं है।</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>दाएँ से स्तंभ %1: दाईं ओर के स्तंभ ने जो 1 उधार लिया था, वह दो बार घटाया गया।</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>दाएँ से स्तंभ %1: दाईं ओर के स्तंभ ने जो 1 उधार लिया था, वह घटाया नहीं गया।</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>हर शून्य रखें: यहाँ संख्याओं में %1 अंक होते हैं, आगे के शून्य मिलाकर।</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>अंक ज़्यादा हैं: यहाँ संख्याओं में %1 अंक होते हैं, आगे के शून्य मिलाकर।</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>%2 का अंक %1 छूट गया है।</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 में अंक %2 नहीं है।</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>अंक %1 यहाँ उससे ज़्यादा बार लिखा गया है जितनी बार वह %2 में है।</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>ये %1 के अंक हैं, पर बड़े से छोटे के क्रम में नहीं।</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>ये %1 के अंक हैं, पर छोटे से बड़े के क्रम में नहीं।</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>दाएँ से स्तंभ %1 में 1 ज़्यादा है: दाईं ओर के स्तंभ ने जो 1 उधार लिया था, वह घटाया नहीं गया।</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>दाएँ से स्तंभ %1 में 1 कम है: ऐसा 1 घटाया गया जो उधार नहीं लिया गया था।</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>दाएँ से स्तंभ %1: %2 में से %3 नहीं घट सकता, इसलिए %3 में से %2 घटाने के बजाय अगले स्तंभ से 1 उधार लें।</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>दाएँ से स्तंभ %1: %2 में से उधार दिया 1 घटाने पर %3 बचता है, और %3 में से %4 नहीं घट सकता, इसलिए %4 में से %3 घटाने के बजाय अगले स्तंभ से 1 उधार लें।</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>दाएँ से स्तंभ %1 गलत है।</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1: %2 आरंभिक मान</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1: लंबाई %2, %3 (%4), अधिकतम %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>लगने वाले चरण:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>अधिकतम %1; इतने चरण लगने वाला पहला आरंभिक मान: %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>चरण %1 स्थिर बिंदु %2 पर पहुँचता है।</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>चरण %1 चक्र %2 (लंबाई %3) पर पहुँचता है।</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>आकर्षक</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>लंबाई</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>आरंभिक मान</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>हिस्सा</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>अधिकतम चरण</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n आरंभिक मान</numerusform>
            <numerusform>%n आरंभिक मान</numerusform>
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
        <translation>चरण</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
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
        <translation>परिचय</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>सहेजें (Ctrl+S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>फ़ील्ड का आरंभिक मान खोजें (Ctrl+F: फ़ील्ड पर जाएँ)</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>आरंभिक मान</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>खोजने के लिए आरंभिक मान, जैसे 6174, या $ के बाद हेक्साडेसिमल में, जैसे $3E7; खोजने के लिए Enter दबाएँ (Ctrl+F)</translation>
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
        <translation>छापें</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>तालिका या अभ्यास-पत्र छापें (Ctrl+P)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>अन्वेषण</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>सभी आरंभिक मानों का मानचित्र और हर एक को कितने चरण लगते हैं, किसी भी आधार में और कितने भी अंकों के साथ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>परिचय (F1)</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Microsoft Excel फ़ाइल (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>छापा नहीं जा सकता: %1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>प्रक्रिया चरण-दर-चरण करें, हर चरण जाँचा जाता है (F2)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>कक्षा</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>विद्यार्थियों के जमा करने के कोड और कक्षा रिपोर्ट</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>करके दिखाएँ</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>प्रोजेक्टर पर कक्षा को प्रक्रिया दिखाएँ, हर कुंजी पर एक उप-चरण (F11: पूरी स्क्रीन)</translation>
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
        <translation>आरंभिक मान</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>लगे चरण</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>चरण %1</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>%1 पूरे होने तक नहीं आया</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>सभी अंक बराबर</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>चरण %2 में %1 आ जाता है</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n चरण</numerusform>
            <numerusform>%n चरण</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>लगभग %1 सेकंड बाकी</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>लगभग %1 मिनट बाकी</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>यह साधारण फ़ाइल नहीं है</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>अभ्यास-पत्र में %1 से %2 प्रश्न होते हैं, %3 नहीं।</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>अंकों को एक बार बड़े से छोटे और एक बार छोटे से बड़े क्रम में लगाएँ, घटाएँ, और अंतर के साथ यही दोहराएँ। आगे के शून्य बनाए रखें।</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>रूप 1 से %1 तक होता है, %2 नहीं।</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>%1 अंकों में आरंभिक मानों को 1 से %2 चरण लगते हैं: %3 से %4 चरणों वाला कोई नहीं।</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>केवल %1 आरंभिक मानों को %2 से %3 चरण लगते हैं: माँगे गए %4 प्रश्नों से कम।</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>केवल %1 आरंभिक मानों को %2 लगते हैं: माँगे गए %3 प्रश्नों से कम।</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n चरण</numerusform>
            <numerusform>%n चरण</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>आधार %1 में %2 अंकों के आरंभिक मानों को 1 से %3 चरण लगते हैं: %4 से %5 चरणों वाला कोई नहीं।</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>अभ्यास-पत्र आधार 2 से %1 और 2 से %2 अंकों के लिए बनता है, आधार %3 और %n अंक के लिए नहीं।</numerusform>
            <numerusform>अभ्यास-पत्र आधार 2 से %1 और 2 से %2 अंकों के लिए बनता है, आधार %3 और %n अंकों के लिए नहीं।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>सेल %1 का पाठ UTF-8 में नहीं है</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>वर्कबुक नहीं बन सकी</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>वर्कशीट %1 नहीं बन सकी</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>वर्कबुक पूरी नहीं लिखी जा सकी</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>%1, पोर्ट %2 पर कक्षा नहीं चलाई जा सकती।</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>कक्षा %1 पर चल रही है</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>कक्षा %1 में सहेजी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>यह अनुरोध कक्षा के लिए बहुत बड़ा है।</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>यह अनुरोध Numora का भेजा हुआ नहीं है।</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>यह कक्षा का पता नहीं है: बोर्ड से इसे फिर से स्कैन करें या टाइप करें।</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>एक साथ बहुत अधिक: Numora अपने आप फिर से कोशिश करता है।</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>कक्षा भर चुकी है।</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>शिक्षक का कंप्यूटर अभी काम सहेज नहीं पा रहा: Numora अपने आप फिर से कोशिश करता है।</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 खोली नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 PEM रूप में प्रमाणपत्र नहीं है।</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 PEM रूप में निजी कुंजी नहीं है (RSA या EC, बिना एन्क्रिप्शन)।</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>कक्षा का शब्द: %1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>बहुत अधिक गलत शब्द: एक मिनट रुकें, फिर शब्द दोबारा लिखें।</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>यह कक्षा का शब्द नहीं है: बोर्ड देखें और इसे दोबारा लिखें।</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 पंक्ति %2 पर खराब है: यह अब वैसा नहीं है जैसा Numora लाइव कक्षा लिखता है।</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 Numora की लाइव कक्षा नहीं है।</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 को Numora के नए संस्करण ने लिखा है: इसे आगे बढ़ाने के लिए Numora को अपडेट करें।</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>यह उपकरण कक्षा में शामिल नहीं हुआ है: फिर से शामिल हों।</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>इस काम का क्रमांक क्रम से बाहर है।</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>यह काम ऐसा कोड नहीं है जिसे Numora पढ़ सके।</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>यह काम कक्षा के अभ्यास-पत्र का नहीं, किसी दूसरे अभ्यास-पत्र का है।</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>यह काम शामिल हुए विद्यार्थी का नहीं, किसी दूसरे विद्यार्थी का है।</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>यह काम उस रूप का नहीं है जो विद्यार्थी के क्रमांक से मिलता है।</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>नेटवर्क पर कक्षा</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>Numora इस कंप्यूटर के नेटवर्क पर कक्षा नहीं चला सकता।</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>विद्यार्थी यह पता खोलें या इसे स्कैन करें:</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>वही पता QR कोड के रूप में</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>पिछली गलती</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>पिछले चरण से</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदद</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>अभी काम कर रहे विद्यार्थी</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>बोर्ड पर दिखाएँ</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>वह चरण करके दिखाएँ जिसमें सबसे अधिक विद्यार्थियों ने गलती की</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>कक्षा में जोड़ें</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>हर विद्यार्थी का नवीनतम काम कक्षा में जोड़ें, जैसे उनके कोड जोड़ते</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>चलाना बंद करें</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, उपकरण %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>मदद चाहिए</translation>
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
        <translation>पहली बार में सही चरण</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>गलतियाँ</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>इस Numora के पास विद्यार्थियों का पेज नहीं है: इसके साथ ब्राउज़र संस्करण स्थापित करें (share/numora/web)।</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>पता हाथ से लिखा? कक्षा का शब्द: %1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>रूप 1 से %1, हर विद्यार्थी का उसके क्रमांक से: विद्यार्थी 1 रूप 1 करता है, विद्यार्थी 2 रूप 2, और इसी तरह आगे, %1 के बाद फिर से शुरू से।</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1 (रूप %2)</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>HTTPS पर चलाएँ…</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>विद्यालय के दिए प्रमाणपत्र और निजी कुंजी से कक्षा चलाएँ (PEM फ़ाइलें)</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>विद्यालय का प्रमाणपत्र</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>प्रमाणपत्र (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>उसकी निजी कुंजी</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>निजी कुंजियाँ (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>आधार %1 से %2 तक होना चाहिए, %3 नहीं।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>“%1” अंक नहीं है: आधार 36 के बाद हर अंक दशमलव में लिखा जाता है, जैसे 12:0:35:7।</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>एक अंक खाली है: हर अंक को कोलनों के बीच लिखें, जैसे 12:0:35:7।</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>आधार %1 में अंक %2 नहीं है: हर अंक आधार से छोटा होता है।</translation>
    </message>
</context>
</TS>
