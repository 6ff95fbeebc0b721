<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>फाइल</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ड्राइव्ह</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>जतन करा (&amp;S)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फाइल्स</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>दाखवा </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” वर लिहिता येत नाही.
तरीही ती काढून टाकायची आहे का?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>“%1” खरोखर काढून टाकायची आहे का?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>ठिकाणे आणि बुकमार्क यांची यादी</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फाइलचे नाव (&amp;N):</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>काढून टाका</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नवीन फोल्डर</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>वरचे फोल्डर</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नवीन फोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>काढा</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>येथे पाहा:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>नवीन फोल्डर तयार करा</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फाइलचा प्रकार:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>फोल्डर शोधा</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>लपवलेल्या फाइल्स दाखवा (&amp;H)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>या नावाने जतन करा</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फोल्डर सापडले नाही.
कृपया फोल्डरचे नाव बरोबर दिले आहे का ते तपासा.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>बाजूपट्टी</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>यादी</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>निवडा (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>काढून टाका (&amp;D)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सर्व फाइल्स (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सर्व फाइल्स (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>फोल्डर</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाव बदला (&amp;R)</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>फोल्डर काढून टाकता आले नाही.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>फोल्डर:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 आधीच आहे.
तिच्या जागी नवी ठेवायची आहे का?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>पुढे</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>पुढे जा</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>वरच्या फोल्डरमध्ये जा</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>अलीकडील ठिकाणे</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>मागे जा</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>तपशिलासह दाखवा</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नवीन फोल्डर तयार करा</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>तपशील</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फाइल सापडली नाही.
कृपया फाइलचे नाव बरोबर दिले आहे का ते तपासा.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>यादीच्या रूपात दाखवा</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>माझा संगणक</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>संगणक</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>बदलल्याची तारीख</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करा (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>काढून टाका</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>तपशील दाखवा...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>तपशील लपवा...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>in</source>
        <translation>इंच</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>फॉर्म</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>खालचा समास</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>कागद</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>कागद कुठून:</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>उजवा समास</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>समास</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>स्वतःचा</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आडवे</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>पानाची मांडणी</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>रुंदी:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>उभे</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>पानांचा क्रम:</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>वरचा समास</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>डावा समास</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>पानाचा आकार:</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>उलटे उभे</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>मिलिमीटर (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>पॉइंट (pt)</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>एका कागदावर पाने:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>इंच (in)</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>उलटे आडवे</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>उंची:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नाही (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>होय (&amp;Y)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>मध्येच थांबवा</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>पुन्हा सेट करा</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>मूळ सेटिंग परत आणा</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>दुर्लक्ष करा</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>कोणासाठीही नाही (&amp;O)</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>सर्व जतन करा</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>टाकून द्या</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>सर्वांसाठी होय (&amp;A)</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Even Pages</source>
        <translation>सम पाने</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>छापा</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>पर्याय (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>पर्याय (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>डावीकडून उजवीकडे, वरून खाली</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>उजवीकडून डावीकडे, खालून वर</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF फाइल लिहा</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>छापा (&amp;P)</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>“एका कागदावर पाने” आणि “पानांचा संच” एकत्र वापरता येत नाहीत.
कृपया यांपैकी एक बंद करा.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 आधीच आहे.
तिच्यावर नवी लिहायची आहे का?</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>डावीकडून उजवीकडे, खालून वर</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>विषम पाने</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>स्थानिक फाइल</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>दोन्ही बाजूंच्या छपाईच्या सेटिंग्ज परस्परविरोधी आहेत. त्या दुरुस्त करायच्या आहेत का?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>फाइलमध्ये छापा (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>फाइलमध्ये छापा ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>पानांचे चुकीचे वर्णन</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 योग्य पद्धतीने लिहिलेले नाही. कृपया पाने आणि पल्ले “,” ने वेगळे करा, पल्ला “-” ने लिहा, आणि पल्ले एकमेकांवर येणार नाहीत याची काळजी घ्या.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>उजवीकडून डावीकडे, वरून खाली</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>खालून वर, डावीकडून उजवीकडे</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>पान क्रमांकांमध्ये पहिला क्रमांक दुसऱ्यापेक्षा मोठा असू शकत नाही.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>सर्व पाने</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>दोन्ही बाजूंच्या छपाईच्या सेटिंग्जमध्ये विरोध</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 हे फोल्डर आहे.
कृपया फाइलचे दुसरे नाव निवडा.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>फाइल %1 मध्ये लिहिता येत नाही.
कृपया फाइलचे दुसरे नाव निवडा.</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>खालून वर, उजवीकडून डावीकडे</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>वरून खाली, डावीकडून उजवीकडे</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>वरून खाली, उजवीकडून डावीकडे</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>प्रगत पर्यायांमध्ये विरोध</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>छपाईच्या कामाचे पर्याय</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>पान सेटिंगमध्ये विरोध</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>काही प्रगत पर्याय परस्परविरोधी आहेत. ते दुरुस्त करायचे आहेत का?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>पान सेटिंगचे काही पर्याय परस्परविरोधी आहेत. ते दुरुस्त करायचे आहेत का?</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>प्रिंटरचे गुणधर्म</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>फॉर्म</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>पान</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>काही पर्याय परस्परविरोधी आहेत. कृपया ते दुरुस्त करा.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>प्रगत</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>to</source>
        <translation>ते</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>फॉर्म</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंगीत</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>सर्व छापा</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>पाने</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>हे पान</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>निवडलेला भाग</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>प्रती</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>छापायचा पल्ला</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>पर्याय</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>छपाईच्या सेटिंग्ज</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>उलट क्रमाने</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>राखाडी छटा</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>प्रतीनुसार क्रमाने</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>प्रती:</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>लहान बाजूने बांधणी</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>पाने किंवा पल्ले स्वल्पविरामाने वेगळे करून लिहा. पल्ला दोन संख्यांमध्ये संयोगचिन्ह देऊन लिहा. उदा. 3,5-7,9 ने पाने 3, 5, 6, 7 आणि 9 छापली जातात.</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>पान क्रमांक</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>दोन्ही बाजूंनी छपाई</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>पानांचा संच:</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>लांब बाजूने बांधणी</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>फॉर्म</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाव (&amp;N):</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>छपाईची फाइल (&amp;F):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>गुणधर्म (&amp;R)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वदृश्य</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>प्रिंटर</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ठिकाण:</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करा (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>काढून टाका</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>लिंकचा पत्ता कॉपी करा (&amp;L)</translation>
    </message>
</context>
</TS>
