<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>卡布列克常数

本程序对三位数和四位数进行卡布列克运算。

在三位数模式下，不足三位的数按三位数处理，高位的空位补零。例如，数 8 按 008 处理。三位数共有 %1 个起始值。

同样，在四位数模式下，不足四位的数按四位数处理。例如，数 75 按 0075 处理。四位数共有 %2 个起始值。

在计算过程中，原来的三位数或四位数可能产生位数较少的中间结果，这些数同样按三位数或四位数处理。

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 个对称，%2 个近对称，%3 个未解释</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%2 个中有 %1 个符合加倍</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>已检验进制 %1（共 %2 个进制）：%3 个成立；例外：%4。</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>四位数，从 10 起且 B = 2 (mod 4)、其一半也在范围内的进制 B：进制 B 的循环统计与进制 B/2 相同。</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>四位数，从 3 起的进制：除 0 外至多一个不动点。</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>三位数：除各位数字相同的数外，所有起始值都到达同一个不为 0 的吸引子：偶数进制中是不动点，奇数进制中是长度为 2 的循环。</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>四位数，大于 3 的奇数进制：除 0 的循环外，每个循环的长度等于其余数对在加倍下的轨道长度，且这些循环正是加倍作用在模 ±1 的互异非零类的无序对上的循环。</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>四位数，大于 5 的奇数进制：最长循环的长度等于满足 2^m = ±1 (mod B) 的最小 m。</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>四位数，大于 5 的素数 p：最长循环的长度为 (p - 1)/2，当且仅当满足 2^m = ±1 (mod p) 的最小 m 为 (p - 1)/2。</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>四位数，大于 3 的奇数进制：最长循环的长度至多为 (B - 1)/2，且只有 B 为素数时才取到。</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>四位数，大于 3 的奇数进制：除各位数字相同的数外，每个起始值至多 4 步后就到达其循环。</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>%1 进制，%2 位：%3 个循环，最长的长度为 %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1；除各位数字相同的数外，所有起始值都到达同一个吸引子</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>%1 进制，%2 位：正在查找</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>%1 进制，%2 位：超出此视图的范围；numora --atlas 可统计更多</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>所有进制的图集</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>向下为进制，向右为位数：每格是循环的个数，颜色越深越多；• 表示除各位数字相同的数外，所有起始值都到达同一个吸引子。选择一格即可探索该运算。</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>图集</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>范围内的所有运算都已找出：%1 种。</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>正在查找循环：%2 种运算中的 %1 种。</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 不是调查的分段；请把分段放在单独的文件夹里。</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 已损坏；它的分段会重新计数。</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 是另一项调查的分段；请把每项调查放在各自的文件夹里。</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 用第 %3 段的名字存放着第 %2 段；请让每个分段使用自己的名字。</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1：未能读取到二维码。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1：找到 %n 个二维码，读取了 %2 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1：找到 %n 个二维码，读取了 %2 个，%3 个无法读取。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1：文件太大，无法读取：%2 MB，最多只读取 %3 MB。</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1：图片太大，无法读取：%2 × %3 像素，最多只读取 %4 百万像素、每边 %5 像素。</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1：图片已损坏或不完整，无法读取。</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1：该文件不是图片。</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 不是 Numora 班级文件。</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 已损坏：其中的名称或提交码不是 Numora 写入的文本。</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 由更新版本的 Numora 保存：请更新 Numora 后再打开。</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 含有 %2 个提交码：一个班级文件最多只能有 %3 个。</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 太大，无法作为班级文件：班级文件最大为 %2 MB。</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 已损坏：文件提前结束，像是复制时被截断了。</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 已损坏：从第 %2 个字节起无法读取。</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>要从此浏览器中删除班级“%1”及其 %n 个提交码吗？此操作无法撤销。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1，%2 位数，种子 %3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1，%2 进制，%3 位数，种子 %4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生编号</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>完成的题目（共 %1 道）</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>第一次就做对的步数</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>错误类型</translation>
    </message>
    <message>
        <source>Example: pupil</source>
        <translation>示例：学生编号</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>题号</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>学生所写</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>正确答案</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>“练习”的提示</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>出错的学生数</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise</source>
        <comment>%n exercises</comment>
        <translation>
            <numerusform>%n 道题</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3 steps</source>
        <translation>%1，%2 至 %3 步</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>%1 号学生的提交码未计入报告：无法重现其作答。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>%1 号学生：此提交码属于另一张练习单（%2）；本班做的是 %3。</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>%1 号学生：这个提交码已经添加过了。</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>%1 号学生：这个提交码比班里已有的旧，已有的那个是在它的基础上接着做的。</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>%1 号学生之前提交过不同的作业：两个提交码都保留并标出，以这个较新的为准。</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>%1 号学生：已由之后的提交替换，共 %3 道，已完成 %2 道。</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>已添加 %1 号学生：共 %3 道，已完成 %2 道。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>套号</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>提交码</translation>
    </message>
    <message>
        <source>handed in twice: this code counts</source>
        <translation>提交了两次：以此提交码为准</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>提交了两次：以之后的提交码为准</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>犯此错的学生数</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>这些学生的错误数</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>所需步数</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>完成该题的学生数</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>未命名班级</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>练习单</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>套号</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Read QR codes</source>
        <translation>读取二维码</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>打开班级</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Numora 班级 (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>本班的提交码还没有保存到文件。关闭并丢弃这些提交码吗？</translation>
    </message>
    <message>
        <source>&amp;Codes</source>
        <translation>提交码(&amp;C)</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>提交码</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes, one a line, typed or pasted; Ctrl+Enter adds them</source>
        <translation>学生的提交码，每行一个，可输入或粘贴；按 Ctrl+Enter 添加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>读取二维码…</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>从二维码的图片读取提交码：照片或截图</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>班级报告</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>全班的错误</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>错得最多的题目</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>新建班级</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>打开班级…</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>保存班级…</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>保存报告…</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>存为 CSV 供成绩册使用，或存为工作簿</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>打印报告…</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>已添加提交码：%1 个。</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>本班做的是 %1。</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>还没有提交码：第一个有效的提交码决定本班的练习。</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>班级：%1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Numora 班级 (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel 文件 (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>各套的起始值</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>已保留，未读取</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>班级文件中此版本 Numora 无法读取的提交码：在移除之前，按原样保留在文件中</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>从班级及其文件中移除所选的提交码</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>在网络上开放这个班级…</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>学生在自己的设备上打开一个地址，作业进展随时显示在这里</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>第 %1 题：其第 %2 个错误不可能出现在这道题中。</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>第 %1 题：其第 %2 个错误标在第 %3 步；这道题只有 %4 步。</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>第 %1 题声称从右数第 %2 位有错；它的数只有 %3 位。</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>第 %1 题提到数字 %2，而 %3 进制中没有这个数字。</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>第 %1 题声称写了 %2 步；它只有 %3 步。</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>第 %1 题只写了 %3 步中的 %2 步，却标为“完成”。</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>第 %1 题标为已做完，却从未按过“完成”。</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>这个提交码所说的练习单 Numora 无法生成：%1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>这个提交码声称有 %1 道题；它的练习单只有 %2 道。</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>第 %2 题还没做完，就开始了第 %1 题。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>图集中四位数最多到 %1 进制，而不是 %2 进制。</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>与 --atlas 一起使用：逐个进制检验关于三位数和四位数的命题，并打印每条命题及检验过的进制和全部例外。</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>与 --atlas 一起使用：加上每个三位数和四位数运算的前周期（任一起始值到达其循环所需的最多步数），对四位数还加上其循环的标注：奇数进制中有多少个符合余数对上的加倍，偶数进制中有多少个是对称、近对称或未解释的。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>为三位数和四位数列出卡布列克运算的表格。
不带选项时，打开显示四位数表格的窗口。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>将表格写入工作簿 &lt;file&gt;（.xlsx）后退出，不打开窗口。</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>精确调查 --base 和 --digits 所定的运算：它的循环、落入每个循环的起始值个数以及所需的步数。打印报告后退出。</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>打印 &lt;value&gt;（用该进制的数字书写）到其循环的路径，每行一个减法，然后退出。</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>将表格写入 PDF 文件 &lt;file&gt; 后退出，不打开窗口。</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>与 --worksheet 一起使用：练习题的数量，%1 到 %2（默认 %3）。</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>与 --worksheet 一起使用：抽取起始值所用的种子；相同的种子得到相同的练习单（默认：新的种子，印在练习单上）。</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>与 --worksheet 一起使用：不附答案。</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>与 --worksheet 一起使用：第 1 至 n 套写进一个文件，每套一张练习单，所有答案放在最后；用于测验平台时，每套一个类别。与 --host-class 一起使用时：按编号分给每位学生。</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base 必须为 %1 到 %2，而不是“%3”。</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits 必须是整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey 和 --path 不能同时使用。</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save 不能与 --survey 或 --path 同时使用。</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1 不能与 --save、--survey 或 --path 同时使用。</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf 和 --worksheet 不能同时使用。</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant 和 --variants 不能同时使用。</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 只能与 --worksheet 一起使用。</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 需要一个文件名。</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count 必须为 %1 到 %2，而不是“%3”。</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed 必须是整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits 必须为 %1，而不是“%2”。</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save 需要一个文件名。</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora：%1 请参阅“numora --help”。
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>找出 --base 和 --digits 所定运算的全部循环，远超调查的范围，但不统计起始值；--digits 可以是 5-100 这样的范围，此时每种位数列出一行。打印报告后退出。</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits 必须是整数或 5-100 这样的范围，而不是“%1”。</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles 只能与 --base、--digits 和 --json 一起使用。</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json 只能与 --survey 或 --cycles 一起使用。</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>与 --survey 一起使用：把计数中每个完成的分段保存在文件夹 &lt;dir&gt; 中，这样中途停止的调查用同一文件夹重新运行时，会从停下的地方继续。</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint 只能与 --survey 一起使用。</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>把供全班使用的练习单写入 &lt;file&gt;：PDF 文件，练习题在前，答案另起一页；若文件名以 .xml 或 .gift 结尾，则把练习题及答案写成 Moodle XML 或 GIFT，供测验平台使用。</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>与 --worksheet 或 --host-class 一起使用：只取需要这么多步的起始值，例如 5 或 5-7。</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>与 --worksheet 一起使用：练习单的套号（%1 至 %2），供全班使用：步数相同，起始值不同。</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps 必须是步数或 5-7 这样的范围，不能是“%1”。</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 必须是 %2 至 %3，不能是“%4”。</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>&lt;n&gt; 位数的表格：%1（默认 %2）。与 --survey 一起时，可为调查范围内的任意位数；与 --path 一起时，最多 1000 位；与 --worksheet 一起时，2 到 %3 位。</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>--survey 和 --path 的进制：%1 到 %2（默认 10）；数字 0-9，然后是 A-Z。与 --worksheet 一起时：%1 到 %3。</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base 只能与 --survey、--path、--cycles 或 --worksheet 一起使用。</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>找出 --bases 和 --digits 所定每种运算的循环，二者都可以是一个数或一个范围（默认：2 到 36 进制，每种进制到图集所及的位数）：每种运算一行，列出其循环的长度，以及除各位数字相同的数外，是否所有起始值都到达同一个吸引子。打印表格后退出。</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>与 --atlas 一起使用：进制，一个或 2-36 这样的范围。</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>与 --atlas 一起使用：打印 CSV 而不是表格。</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>与 --atlas 一起使用：另为每种进制和每一列写一个 OEIS 式的 b 文件到文件夹 &lt;dir&gt;。</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>与 --survey、--cycles 或 --atlas 一起使用：打印 JSON 而不是报告。</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles 需要一个文件夹。</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases 必须是 %1 到 %2 的进制或 2-36 这样的范围，而不是“%3”。</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>图集</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas 只能与 --bases、--digits、--json、--csv、--bfiles、--theory 和 --claims 一起使用。</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json 和 --csv 不能同时使用。</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 只能与 --atlas 一起使用。</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits “%1”的范围是倒过来的；请先写较小的数：%2-%3。</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>把练习单的题目作为学习平台的 SCORM 包写入 &lt;file&gt;：其中有“练习”，每个学生的得分和每一步都记入平台的成绩册。接受 --worksheet 的选项。</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>与 --scorm 一起使用：1.2（默认，所有平台都能运行）或 2004。</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>与 --scorm 一起使用：学生及格所需的第一次就做对的步数所占的百分比（默认：不设；做完即为完成）。</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm、--worksheet 和 --pdf 不能同时使用。</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 只能与 --scorm 一起使用。</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version 必须是 1.2 或 2004，而不是“%1”。</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass 必须是 0 到 100 的百分数，而不是“%1”。</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>在教室网络上向学生的设备开放班级，不开窗口，直到停止。</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>与 --host-class 一起使用：实时班级的文件；文件已存在时接着它继续。</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>与 --host-class 一起使用：端口，未给出时为 %1。</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>与 --host-class 一起使用：只在这一个地址上开放班级；未给出时为本地网络的地址。</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class 需要 --class 和一个文件名。</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port 必须是 1 到 65535，不能是“%1”。</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind 必须是像 127.0.0.1 这样的地址，不能是“%1”。</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>与 --host-class 和 --key 一起使用：用这个证书（PEM）以 HTTPS 开放班级。</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>与 --host-class 和 --cert 一起使用：证书的私钥（PEM）。</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class 只能与 --class、--port、--bind、--cert、--key 以及练习单的 --base、--digits、--count、--seed、--steps 和 --variants 一起使用。</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class、--port、--bind、--cert 和 --key 只能与 --host-class 一起使用。</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert 和 --key 必须一起使用。</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>Labels</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Preperiod</source>
        <translation>前周期</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>最长</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>无开头的零</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1：长度 %2，开头有零</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1：长度 %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>循环：%1，成员：%2，开头有零：%3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>进制</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>唯一吸引子</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>长度：%1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>%1 位中出现的长度：%2。</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>%1 位中没有长度为 6 的循环。</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>长度为 6 的循环最早出现在 %1 位数中。</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>长度为 %1 的循环最早出现在 %n 位数中</numerusform>
        </translation>
    </message>
    <message>
        <source>Tuples</source>
        <translation>元组</translation>
    </message>
    <message>
        <source>Periodic tuples</source>
        <translation>周期元组</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>Lengths without a leading zero</source>
        <translation>无开头的零的长度</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>每种长度的最小成员</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>无开头的零的长度：%1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>无开头的零时每种长度的最小成员：%1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>元组：%1，周期元组：%2，SHA-256：%3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>无开头的零时，长度为 %1 的循环最早出现在 %n 位数中</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1，提交 %2，%3 个 MPI 进程，%4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1，提交 %2，%3 个线程，%4</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>命令：%1</translation>
    </message>
</context>
<context>
    <name>DemonstrateWindow</name>
    <message>
        <source>Demonstrate</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>起始值：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>What comes next?</source>
        <translation>下一步是什么？</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>每个结果在按下一个键之前先隐藏，让全班先回答（N）</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>用投影仪向全班演示运算，每按一次键走一小步（F11：全屏）</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>从右数第 %1 位：%2 减去借出的 1，再向前一位借 1：%3 − %4 = %5。</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>从右数第 %1 位：%2 不够减 %3，向前一位借 1：%4 − %3 = %5。</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>从右数第 %1 位：%2 减去借出的 1 是 %3：%3 − %4 = %5。</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>从右数第 %1 位：%2 − %3 = %4。</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>%1 的各位数字都相同，差立刻就是 0：请选一个至少有两个不同数字的数。</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>从 %1 开始。</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>%1 的各位数字从大到小：%2。</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>再从小到大：%1。相减：%2 − %1。</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>差 %1 就是下一个数。</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1：到这里结束，共 %2。</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 又出现了：到这里结束，共 %2。</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   步数：%2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>卡布列克运算表</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>以表格列出三位数和四位数的卡布列克运算</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1：%2 个起始值，%3，最多 %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>正在调查 %1 …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>无法调查：%1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 “追踪”可显示其中任意一个数的路径。</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>没有分布图：分布图最多显示 %1 个起始值。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1：%2 个起始值，%3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1（长度为 %2 的循环）</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>表格中还有 %1 个</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1：不是表格中的起始值，它们都变为 0</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>一个起始值，例如 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>吸引子：</translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1：%2；起始值只统计到 %3 位</translation>
    </message>
    <message numerus="yes">
        <source>%n attractor</source>
        <comment>%n attractors</comment>
        <translation>
            <numerusform>%n 个吸引子</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 done</source>
        <translation>%1 已完成 %2</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>行：前面几位数字；列：最后%n位数字。单击一个方格，或在方格上按 Enter 键，即可在表格中查找这个数。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>行：前面几位数字；列：最后%n位数字。单击一个方格，或在方格上按 Enter 键，即可追踪这个数。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExploreWindow</name>
    <message>
        <source>Explore</source>
        <translation>探索</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>进制</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>吸引子</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>着色依据</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>将调查结果保存为工作簿（.xlsx）</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>调查进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>停止调查（Esc）</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>吸引子</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>追踪</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>进制(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>位数(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>着色依据(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>追踪(&amp;F)：</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>练习这个运算</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>逐步做这个运算，每一步都会检查：进制最多 16，最多 6 位</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>用投影仪向全班演示运算，每按一次键走一小步，从正在追踪的数开始</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>图集(&amp;A)</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>一览所有进制和位数：每种运算有多少个循环，以及在哪些运算中所有起始值都到达同一个吸引子</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>输入超出范围</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>输入无效：所有数字都相同</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>已找到该值</translation>
    </message>
    <message>
        <source>The numora is </source>
        <translation>卡布列克常数为 </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Type or paste a hand-in code.</source>
        <translation>请输入或粘贴提交码。</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>第 %1 组：%2 不是提交码中的字符。</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>第 %1 组校验不符：其中有字符输错或认错了。</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>提交码不完整：缺少一组。</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>这不是 Numora 的提交码。</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>此提交码由更新版本的 Numora 生成：请更新 Numora 后再读取。</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>编号须是 %1 到 %2 之间的整数，即老师给的编号。</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>这比任何提交码都长。</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>班级视图一次最多接收 %1 个提交码：请分几次添加。</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>第 %1 至 %2 行看来是分行写的同一个提交码；合起来读：%3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>这段文本太长，无法一次添加（最多 %1 MB）：请一个班级一个班级地添加提交码。</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数。</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>所有起始值的分布图</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 个方格，每个数一格</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1：缺少 %2</translation>
    </message>
</context>
<context>
    <name>NumberInWords</name>
    <message>
        <source>no</source>
        <translation>零</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <translation>两</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>十</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>将表格保存为工作簿（Ctrl+S）</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>所有起始值及其所需步数的分布图，适用于任意进制和任意位数</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>关于 Numora（F1）</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>进制：</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>位数：</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>复制指向当前内容的链接</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>放大（+）</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>缩小（-）</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>分布图</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>追踪：</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>练习题数：</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>着色依据：</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>文档：</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>练习这些题</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>减法竖式</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>这组练习已在另一个标签页中更改，因此本标签页不再保存它的内容。请重新加载页面，从另一个标签页的进度继续。</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Numora 的新版本已就绪。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>用摄像头读取提交码；只有此时才会请求使用摄像头</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>摄像头画面</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>把每个学生的二维码对准摄像头；读到的每个提交码都会被添加。</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>此处无法使用摄像头：%1 仍可输入、粘贴提交码或从图片读取。</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>保存为 CSV</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>用于成绩册或电子表格：每个学生一行，计数为数字</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>保存为工作簿</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>保存为 Moodle XML</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>保存为 GIFT</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>运算，每按一次键走一小步：右箭头、空格或 Page Down 前进，左箭头或 Page Up 后退</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>最少步数：</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>最多步数：</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>套号：</translation>
    </message>
    <message>
        <source>Variants 1 to %1</source>
        <translation>第 1 至 %1 套</translation>
    </message>
    <message>
        <source>Only starting values that need this many steps; empty: any</source>
        <translation>只取需要这么多步的起始值；留空：不限</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>下载班级文件，包含所有提交码：可在另一台电脑上、网页上或桌面程序中打开</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>删除班级…</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>已保存的班级</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>班级名称</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>%1 的班级</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>班级视图内部出错（%1）。保存在此浏览器中的提交码安然无恙；视图已重新启动。</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>此浏览器不保存提交码：关闭网页前请保存班级文件（保存班级…），以免丢失任何提交码。</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>班级“%1”已打开。其中的提交码：%2 个。</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>学习平台没有收到上一个答案。答案保存在这里，会和下一个答案一起再次发送。</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>没有找到学习平台，所以作业只保存在这个浏览器里。</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>保存为 SCORM 1.2</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>保存为 SCORM 2004</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>输入编号并按 Enter 键：老师就能随时看到作业的进展。</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>老师能随时看到作业的进展。</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>等待发送：%1。网络恢复后 Numora 会自动发送；请继续做题。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>及格线：</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>请先输入编号：题目由编号决定。</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>加入班级</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>黑板上的班级口令：</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>这不是班级口令：请看黑板，重新输入。</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>错误的口令太多：请等一分钟，再重新输入口令。</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>老师的电脑没有响应：请检查网络后再试。</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>起始值至少需要一位数字。</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 不是 %2 进制数：%3 不是 %2 进制的数字。</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 不是 %2 进制数：有一个字符不是 %2 进制的数字。</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 有 %2 位；当前运算（%3）最多 %4 位。</translation>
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
        <translation>运算在 %1 结束：请按“完成”，再数一数步数。</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 再次出现，运算在此结束：请按“完成”，再数一数步数。</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>还没结束：继续算，直到差为 %1。</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>还没结束：继续算，直到本题中的某个数再次出现。</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>请用整数写出所需的步数。</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>不是 %1：数一数到第一次得到 %2 为止做了几次减法。</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>不是 %1：数一数这些数到达循环为止的步数。</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>完成的题目：%1/%2。第一次就做对的步数：%3/%4。提示：%5。种子：%6。</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>结束后又多写了一步</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>过早按“完成”</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>所需步数数错</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>所需步数没有写成数</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>一个不是数字的字符</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>漏写了开头的零</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>多写了一位</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>漏了一个数字</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>一个数字写多了</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>数字顺序不对</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>借位后没有减 1</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>借位的 1 减了两次</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>没有借位却减了 1</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>不够减时倒过来用大数减小数</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>差的某一位算错</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>第 %1 题：%2。</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>第 %1 题，第 %2 步：%3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>第 %1 题：所需步数</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>这组练习还没有做完。关闭并丢弃已做的内容吗？</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>换一组题</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>用新的种子抽取新题目</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>数字从大到小</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>数字从小到大</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>显示提示</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>所需步数：</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>所需步数</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>第 %1 题（共 %2 题）：从 %3 开始</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>从大到小</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>从小到大</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>对了！下面是下一题。</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>本题中的某个数再次出现时，运算就结束了：这时请按“完成”。</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>从 %1 开始：</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>练习：%1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>打印总结…</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>把目前的作答显示为提交码，交给老师</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Hand-in code</source>
        <translation>提交码</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>A QR code of the same hand-in code, for your teacher&apos;s camera</source>
        <translation>含同一提交码的二维码，供老师用摄像头扫描</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>把这个提交码给老师看，或让老师扫描。</translation>
    </message>
    <message>
        <source>Hand-in code: %1</source>
        <translation>提交码：%1</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>Kaprekar routine, %1 digits: %2 starting values</source>
        <translation>卡布列克运算，%1位数：%2 个起始值</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>卡布列克运算练习单，%1位数</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>种子 %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>练习单 种子 %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>练习单 种子 %1 第 %2 套</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>练习单 种子 %1 第 1-%2 套</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  从 %2 开始</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>答案（种子 %1）</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>需要 %1</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>姓名：______________________________    日期：________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>第 %1 套</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>%1 至 %2 步</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>答案（种子 %1，%2）</translation>
    </message>
    <message>
        <source>%1. %2:</source>
        <translation>%1. %2：</translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1，</translation>
    </message>
    <message>
        <source>%1;</source>
        <translation>%1；</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, base %1, %2 digits</source>
        <translation>卡布列克运算练习单，%1 进制，%2位数</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>练习单</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>练习题数</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>答案(&amp;K)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>文档(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>练习题数(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>种子(&amp;S)：</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>无法在 %1 上打印</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>练习这些题(&amp;R)</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>逐步做这些练习，每一步都会检查</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>保存为测验(&amp;Q)…</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>练习题及答案，存为 Moodle XML 或 GIFT，供学校的测验平台使用</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>保存为测验</translation>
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
        <translation>不限</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>最少步数</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>最多步数</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>套号</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>步数相同的另一套练习单，给同桌用：种子和套号相同，练习单就相同</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>第 1 至 %1 套(&amp;1)</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>从第 1 套到所选的一套，每套一张练习单，放在一个文档里，所有答案放在最后</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>最多步数(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>套号(&amp;V)：</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>最少步数(&amp;F)：</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>进制</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>进制(&amp;B)：</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>位数(&amp;G)：</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>保存为学习平台包(&amp;L)…</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>把这些题目的练习保存为 SCORM 包，每个学生的得分和每一步都进入平台的成绩册</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>保存为学习平台包</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>SCORM 1.2 包 (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>SCORM 2004 包 (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>及格线(&amp;M)：</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>及格线（第一次就做对的步数所占的百分比）</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>学生在学习平台的成绩册中及格所需的、第一次就做对的步数所占的百分比；无：做完即为完成</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>从 %1 开始。</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>第 %1 步：</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>第 %1 题</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>所需步数：</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora：%1，%2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>第 %1 题，第 %2 步</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>第 %1 题，所需步数</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>%1 进制的循环最多到 3 位，而不是 4 位。</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>进制大于 36 时，循环只取 3 或 4 位，而不是 %1 位。</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>进制必须为 2 到 36，而不是 %1。</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>位数至少为 1，而不是 %1。</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>路径最多 %1 位，而不是 %2 位。</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>调查中 %1 进制最多 %2 位，而不是 %3 位。</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>%1 进制，%2 位</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>%1 进制的循环最多 %2 位，而不是 %3 位。</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>%1 进制，%n 位</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>%1 进制的循环统计最多 %2 位，而不是 %3 位。</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>学习平台用的“练习”没有安装在 %1：scripts/build-web.sh 会在那里构建它。</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>及格线必须是 0 到 100 的整数百分比，而不是“%1”。</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>按所需步数统计的起始值</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>在此填写差。</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>在此填写 %1 的各位数字。</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 不是 %2 进制的数字。</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 不是数字。</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>空格不是数字。</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>减号不是数字。</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>从右数第 %1 位：右边一位借走的 1 被减了两次。</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>从右数第 %1 位：右边一位借走的 1 没有减去。</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>每个零都要保留：这里的数都是 %1 位，开头的零也算在内。</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>位数太多：这里的数都是 %1 位，开头的零也算在内。</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>缺少 %2 中的数字 %1。</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 中没有数字 %2。</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>数字 %1 写的次数比 %2 中出现的次数多。</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>这些是 %1 的各位数字，但不是从大到小排列。</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>这些是 %1 的各位数字，但不是从小到大排列。</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>从右数第 %1 位多了 1：右边一位借走的 1 没有减去。</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>从右数第 %1 位少了 1：减去了一个并未借出的 1。</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>从右数第 %1 位：%2 不够减 %3，应向前一位借 1，而不是用 %3 减 %2。</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>从右数第 %1 位：%2 减去借出的 1 是 %3，%3 不够减 %4，应向前一位借 1，而不是用 %4 减 %3。</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>从右数第 %1 位算错了。</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1：%2 个起始值</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1：长度 %2，%3（%4），最多 %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>所需步数：</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>最多 %1，最先需要这么多步的起始值是 %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>第 %1 步到达不动点 %2。</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>第 %1 步到达循环 %2（长度 %3）。</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>吸引子</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>最多步数</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n 个起始值</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attractor:</source>
        <comment>%n attractors:</comment>
        <translation>
            <numerusform>%n 个吸引子：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurveySheets</name>
    <message>
        <source>Steps</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>吸引子</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>保存（Ctrl+S）</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>查找输入框中的起始值（Ctrl+F：转到输入框）</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>要查找的起始值，例如 6174，或在 $ 后写十六进制，例如 $3E7；按 Enter 键查找（Ctrl+F）</translation>
    </message>
    <message>
        <source>3 Digits</source>
        <translation>三位数</translation>
    </message>
    <message>
        <source>4 Digits</source>
        <translation>四位数</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>打印表格或练习单（Ctrl+P）</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>探索</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>所有起始值及每个值所需步数的分布图，适用于任意进制和任意位数</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>关于（F1）</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Microsoft Excel 文件 (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>无法打印：%1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>逐步做运算，每一步都会检查（F2）</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>学生的提交码和班级报告</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>用投影仪向全班演示运算，每按一次键走一小步（F11：全屏）</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Order</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Start Value</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>所需步数</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>第 %1 步</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>%1 内未到达</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>所有数字相同</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>第 %2 步到达 %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>约剩 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>约剩 %1 分钟</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>练习单有 %1 到 %2 道题，而不是 %3 道。</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>把各位数字分别从大到小和从小到大排列，相减，再对所得的差重复这一步。开头的零要保留。</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>套号须为 1 至 %1，不能是 %2。</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>%1 位数的起始值需要 1 至 %2 步：没有需要 %3 至 %4 步的。</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>只有 %1 个起始值需要 %2 至 %3 步：少于所要的 %4 道题。</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>只有 %1 个起始值需要 %2：少于所要的 %3 道题。</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>%1 进制 %2 位数的起始值需要 1 至 %3 步：没有需要 %4 至 %5 步的。</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>练习单只支持 2 到 %1 进制、2 到 %2 位数，不支持 %3 进制的 %n 位数。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>单元格 %1 的文本不是 UTF-8</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>无法创建工作簿</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>无法创建工作表 %1</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>无法完整写入工作簿</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>无法在 %1 的端口 %2 上开放班级。</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>班级的地址：%1</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>无法把班级保存在 %1 中：%2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>这个请求对班级来说太大了。</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>这不是 Numora 发出的请求。</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>这不是班级的地址：请从黑板上重新扫描或输入。</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>同时请求太多：Numora 会自动重试。</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>班级已满。</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>老师的电脑暂时无法保存作业：Numora 会自动重试。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 不是 PEM 格式的证书。</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 不是 PEM 格式的私钥（RSA 或 EC，未加密）。</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>班级口令：%1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>错误的口令太多：请等一分钟，再重新输入口令。</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>这不是班级口令：请看黑板，重新输入。</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 在第 %2 行已损坏：不再是 Numora 写入实时班级的格式。</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 不是 Numora 的实时班级。</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 是由更新版本的 Numora 写的：请更新 Numora 后再继续。</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>这台设备还没有加入班级：请重新加入。</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>这份作业的编号顺序不对。</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>这份作业不是 Numora 能读的提交码。</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>这份作业属于另一张练习单，不是班级的练习单。</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>这份作业属于另一名学生，不是加入班级的学生。</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>这份作业不是该编号对应的那一套。</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>网络上的班级</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>Numora 无法在这台电脑的网络上开放班级。</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>学生打开这个地址，或扫描它：</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>同一地址的二维码</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>最近的错误</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>距上一步</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>求助</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>正在做题的学生</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>在黑板上展示</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>演示出错学生最多的那一步</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>加入班级</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>把每个学生最新的作业加入班级，与添加提交码的效果相同</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>停止开放</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1，设备 %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>需要帮助</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生编号</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>题号</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>第一次就做对的步数</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>这个 Numora 没有可提供给学生的页面：请在旁边安装浏览器版（share/numora/web）。</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>手动输入了地址？班级口令：%1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>第 1 至 %1 套，按编号分给每位学生：1 号做第 1 套，2 号做第 2 套，依此类推，过了 %1 号再从头开始。</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1（第 %2 套）</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>通过 HTTPS 开放班级…</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>使用学校提供的证书和私钥开放班级（PEM 文件）</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>学校的证书</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>证书 (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>它的私钥</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>私钥 (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>进制必须是 %1 到 %2，而不是 %3。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>“%1”不是数字：进制大于 36 时每位数字用十进制书写，例如 12:0:35:7。</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>有一位数字是空的：请把每位数字写在冒号之间，例如 12:0:35:7。</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>进制 %1 中没有数字 %2：每个数字都小于进制。</translation>
    </message>
</context>
</TS>
