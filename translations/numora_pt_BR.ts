<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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

Este programa calcula a rotina de Kaprekar dos números de 3 e de 4 algarismos.

Com 3 algarismos, os números com menos de 3 algarismos são tratados como números de 3 algarismos: as posições vazias à esquerda valem zero. Por exemplo, o número 8 é tratado como 008. Há %1 valores iniciais para os números de 3 algarismos.

Da mesma forma, com 4 algarismos, os números com menos de 4 algarismos são tratados como números de 4 algarismos. Por exemplo, o número 75 é tratado como 0075. Há %2 valores iniciais para os números de 4 algarismos.

Durante o cálculo, os números iniciais de 3 ou 4 algarismos podem gerar resultados intermediários com menos algarismos; eles também são tratados como números de 3 ou 4 algarismos.

</translation>
    </message>
</context>
<context>
    <name>AtlasReport</name>
    <message>
        <source>%1 symmetric, %2 almost symmetric, %3 unexplained</source>
        <translation>%1 simétricos, %2 quase simétricos, %3 sem explicação</translation>
    </message>
    <message>
        <source>%1 of %2 follow doubling</source>
        <translation>%1 de %2 seguem a duplicação</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4.</source>
        <translation>Verificado nas bases %1 (%2 bases): %3 o satisfazem; exceções: %4.</translation>
    </message>
    <message>
        <source>Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the census of base B is that of base B/2.</source>
        <translation>Quatro algarismos, bases B = 2 (mod 4) a partir de 10 cuja metade está no intervalo: o censo da base B é o da base B/2.</translation>
    </message>
    <message>
        <source>Four digits, bases from 3: at most one fixed point other than 0.</source>
        <translation>Quatro algarismos, bases a partir de 3: no máximo um ponto fixo diferente de 0.</translation>
    </message>
    <message>
        <source>Three digits: one attractor other than 0 takes every starting value that is not a repdigit, a fixed point in even bases and a cycle of 2 in odd ones.</source>
        <translation>Três algarismos: um atrator diferente de 0 recebe todo valor inicial que não seja um número de algarismos iguais: um ponto fixo nas bases pares e um ciclo de 2 nas ímpares.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: each cycle but 0&apos;s is as long as its residue pair&apos;s orbit under doubling, and the cycles are doubling&apos;s on the unordered pairs of distinct nonzero classes mod ±1.</source>
        <translation>Quatro algarismos, bases ímpares maiores que 3: cada ciclo exceto o do 0 tem o comprimento da órbita do seu par de restos ao dobrar, e os ciclos são os de dobrar nos pares não ordenados de classes distintas não nulas módulo ±1.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 5: the longest cycle is as long as the least m with 2^m = ±1 (mod B).</source>
        <translation>Quatro algarismos, bases ímpares maiores que 5: o ciclo mais longo tem o comprimento do menor m com 2^m = ±1 (mod B).</translation>
    </message>
    <message>
        <source>Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly when the least m with 2^m = ±1 (mod p) is (p - 1)/2.</source>
        <translation>Quatro algarismos, primos p maiores que 5: o ciclo mais longo tem (p - 1)/2 exatamente quando o menor m com 2^m = ±1 (mod p) é (p - 1)/2.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: the longest cycle is at most (B - 1)/2 long, and that long only for a prime B.</source>
        <translation>Quatro algarismos, bases ímpares maiores que 3: o ciclo mais longo tem no máximo (B - 1)/2, e só chega a isso se B for primo.</translation>
    </message>
    <message>
        <source>Four digits, odd bases over 3: every starting value that is not a repdigit is on its cycle after at most 4 steps.</source>
        <translation>Quatro algarismos, bases ímpares maiores que 3: todo valor inicial que não seja um número de algarismos iguais está no seu ciclo após no máximo 4 passos.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: %3 cycles, the longest of %4</source>
        <translation>Base %1, %2 algarismos: %3 ciclos, o mais longo de comprimento %4</translation>
    </message>
    <message>
        <source>%1; one attractor takes every starting value but the repdigits</source>
        <translation>%1; um único atrator recebe todos os valores iniciais exceto os números de algarismos iguais</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: being found</source>
        <translation>Base %1, %2 algarismos: procurando…</translation>
    </message>
    <message>
        <source>Base %1, %2 digits: past the view&apos;s reach; numora --atlas counts further</source>
        <translation>Base %1, %2 algarismos: vai além do alcance desta tela; numora --atlas conta mais longe</translation>
    </message>
</context>
<context>
    <name>AtlasWindow</name>
    <message>
        <source>Atlas of all bases</source>
        <translation>Atlas de todas as bases</translation>
    </message>
    <message>
        <source>Bases down, digits across: each cell the number of cycles, the deeper its colour the more; • marks one attractor that takes every starting value but the repdigits. Choose a cell to explore its routine.</source>
        <translation>Bases para baixo, algarismos para a direita: cada célula mostra o número de ciclos, e quanto mais forte a cor, mais ciclos; • marca um único atrator que recebe todos os valores iniciais exceto os números de algarismos iguais. Escolha uma célula para explorar sua rotina.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>Every routine in reach found: %1.</source>
        <translation>Todas as rotinas ao alcance encontradas: %1.</translation>
    </message>
    <message>
        <source>Finding the cycles: %1 of %2 routines.</source>
        <translation>Procurando os ciclos: %1 de %2 rotinas.</translation>
    </message>
</context>
<context>
    <name>Checkpoint</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is no slice of a survey; keep the slices in a folder of their own.</source>
        <translation>%1 não é uma parte de um levantamento; guarde as partes numa pasta só delas.</translation>
    </message>
    <message>
        <source>%1 is damaged; its slice is counted again.</source>
        <translation>%1 está danificado; sua parte é contada de novo.</translation>
    </message>
    <message>
        <source>%1 holds a slice of another survey; keep each survey&apos;s in a folder of its own.</source>
        <translation>%1 é uma parte de outro levantamento; guarde cada levantamento numa pasta só dele.</translation>
    </message>
    <message>
        <source>%1 holds slice %2 under the name of slice %3; keep each slice under its own name.</source>
        <translation>%1 contém a parte %2 com o nome da parte %3; guarde cada parte com o próprio nome.</translation>
    </message>
</context>
<context>
    <name>ClassPictures</name>
    <message>
        <source>%1: no QR code could be read in it.</source>
        <translation>%1: não foi possível ler nenhum código QR.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read.</source>
        <comment>%1: %n QR codes found, %2 read.</comment>
        <translation>
            <numerusform>%1: %n código QR encontrado; lidos: %2.</numerusform>
            <numerusform>%1: %n códigos QR encontrados; lidos: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QR code found, %2 read: %3 could not be read.</source>
        <comment>%1: %n QR codes found, %2 read: %3 could not be read.</comment>
        <translation>
            <numerusform>%1: %n código QR encontrado; lidos: %2; não foi possível ler: %3.</numerusform>
            <numerusform>%1: %n códigos QR encontrados; lidos: %2; não foi possível ler: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file is too large to read: %2 MB, where at most %3 MB are read.</source>
        <translation>%1: o arquivo é grande demais para ser lido: %2 MB, e são lidos no máximo %3 MB.</translation>
    </message>
    <message>
        <source>%1: the picture is too large to read: %2 × %3 pixels, where at most %4 megapixels and %5 pixels a side are read.</source>
        <translation>%1: a imagem é grande demais para ser lida: %2 × %3 pixels, e são lidos no máximo %4 megapixels e %5 pixels por lado.</translation>
    </message>
    <message>
        <source>%1: the picture is damaged or cut short, and cannot be read.</source>
        <translation>%1: a imagem está danificada ou incompleta e não pode ser lida.</translation>
    </message>
    <message>
        <source>%1: the file is not a picture.</source>
        <translation>%1: o arquivo não é uma imagem.</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 is not a Numora class file.</source>
        <translation>%1 não é um arquivo de turma do Numora.</translation>
    </message>
    <message>
        <source>%1 is damaged: its name or its codes are not texts as Numora writes them.</source>
        <translation>%1 está danificado: o nome ou os códigos não são textos como o Numora os escreve.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Numora: update Numora to open it.</source>
        <translation>%1 foi salvo por uma versão mais nova do Numora: atualize o Numora para abri-lo.</translation>
    </message>
    <message>
        <source>%1 holds %2 codes: a class file holds at most %3.</source>
        <translation>%1 contém %2 códigos: um arquivo de turma contém no máximo %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a class file: a class file holds at most %2 MB.</source>
        <translation>%1 é grande demais para um arquivo de turma: um arquivo de turma tem no máximo %2 MB.</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends too early, as a file cut off in copying does.</source>
        <translation>%1 está danificado: termina cedo demais, como um arquivo cortado ao ser copiado.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read past byte %2.</source>
        <translation>%1 está danificado: não pode ser lido a partir do byte %2.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class &quot;%1&quot; and its %n code from this browser? This cannot be undone.</source>
        <comment>Delete the class &quot;%1&quot; and its %n codes from this browser? This cannot be undone.</comment>
        <translation>
            <numerusform>Excluir deste navegador a turma “%1” e o seu %n código? Isso não pode ser desfeito.</numerusform>
            <numerusform>Excluir deste navegador a turma “%1” e os seus %n códigos? Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>%1 with %2 digits, seed %3</source>
        <translation>%1 com %2 algarismos, semente %3</translation>
    </message>
    <message>
        <source>%1 in base %2 with %3 digits, seed %4</source>
        <translation>%1 na base %2 com %3 algarismos, semente %4</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Exercises finished (of %1)</source>
        <translation>Exercícios concluídos (de %1)</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Passos certos na primeira tentativa</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Example: pupil</source>
        <translation>Exemplo: aluno</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Resposta do aluno</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>What Practice said</source>
        <translation>O que a “Prática” disse</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Pupils with a mistake</source>
        <translation>Alunos com algum erro</translation>
    </message>
    <message numerus="yes">
        <source>%n exercise</source>
        <comment>%n exercises</comment>
        <translation>
            <numerusform>%n exercício</numerusform>
            <numerusform>%n exercícios</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3 steps</source>
        <translation>%1, de %2 a %3 passos</translation>
    </message>
    <message>
        <source>The code of pupil %1 is left out of the report: its work cannot be made again.</source>
        <translation>O código do aluno nº %1 fica fora do relatório: o trabalho dele não pode ser refeito.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Pupil %1: this code is of another sheet (%2); the class works on %3.</source>
        <translation>Aluno nº %1: este código é de outra folha de exercícios (%2); a turma trabalha em %3.</translation>
    </message>
    <message>
        <source>Pupil %1: this code has been added already.</source>
        <translation>Aluno nº %1: este código já foi adicionado.</translation>
    </message>
    <message>
        <source>Pupil %1: this code is older work than the pupil&apos;s code in the class, which goes on from it.</source>
        <translation>Aluno nº %1: este código é um trabalho anterior ao que já está na turma, que o continua.</translation>
    </message>
    <message>
        <source>Pupil %1 has handed in other work before: both codes are kept and marked, and this later one counts.</source>
        <translation>O aluno nº %1 já tinha entregado outro trabalho: os dois códigos ficam guardados e marcados, e conta este, o mais recente.</translation>
    </message>
    <message>
        <source>Pupil %1: replaced by a later hand-in, %2 of %3 finished.</source>
        <translation>Aluno nº %1: substituído por uma entrega posterior, %2 de %3 concluídos.</translation>
    </message>
    <message>
        <source>Pupil %1 added: %2 of %3 finished.</source>
        <translation>Aluno nº %1 adicionado: %2 de %3 concluídos.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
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
        <translation>entregue duas vezes: conta este código</translation>
    </message>
    <message>
        <source>handed in twice: a later code counts instead</source>
        <translation>entregue duas vezes: conta no lugar um código posterior</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Alunos que o cometeram</translation>
    </message>
    <message>
        <source>Mistakes by those pupils</source>
        <translation>Erros desses alunos</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Passos necessários</translation>
    </message>
    <message>
        <source>Pupils who finished it</source>
        <translation>Alunos que concluíram</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>Untitled class</source>
        <translation>Turma sem nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha de exercícios</translation>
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
        <translation>Ler códigos QR</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Open a class</source>
        <translation>Abrir uma turma</translation>
    </message>
    <message>
        <source>Numora class (*.json)</source>
        <translation>Turma do Numora (*.json)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>This class&apos;s codes are in no file. Close it, and lose them?</source>
        <translation>Os códigos desta turma não estão em nenhum arquivo. Fechá-la e perdê-los?</translation>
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
        <translation>Os códigos de entrega dos alunos, um por linha, digitados ou colados; Ctrl+Enter os adiciona</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Read QR codes…</source>
        <translation>Ler códigos QR…</translation>
    </message>
    <message>
        <source>Read hand-in codes from pictures of their QR codes: photos or screenshots</source>
        <translation>Ler códigos de entrega de imagens dos seus códigos QR: fotos ou capturas de tela</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <source>Mistakes across the class</source>
        <translation>Erros na turma toda</translation>
    </message>
    <message>
        <source>Exercises most missed</source>
        <translation>Exercícios com mais erros</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>Nova turma</translation>
    </message>
    <message>
        <source>Open class…</source>
        <translation>Abrir turma…</translation>
    </message>
    <message>
        <source>Save class…</source>
        <translation>Salvar turma…</translation>
    </message>
    <message>
        <source>Save the report…</source>
        <translation>Salvar o relatório…</translation>
    </message>
    <message>
        <source>As CSV for a gradebook, or as a workbook</source>
        <translation>Como CSV para o diário de classe, ou como pasta de trabalho</translation>
    </message>
    <message>
        <source>Print the report…</source>
        <translation>Imprimir o relatório…</translation>
    </message>
    <message>
        <source>Codes added: %1.</source>
        <translation>Códigos adicionados: %1.</translation>
    </message>
    <message>
        <source>The class works on %1.</source>
        <translation>A turma trabalha em %1.</translation>
    </message>
    <message>
        <source>No codes yet: the first good code sets the class&apos;s set.</source>
        <translation>Ainda não há códigos: o primeiro código válido define o conjunto de exercícios da turma.</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Turma: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Numora class (*.json)|*.json</source>
        <translation>Turma do Numora (*.json)|*.json</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>CSV, UTF-8 (*.csv)|*.csv|Arquivo do Microsoft Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Starting values by variant</source>
        <translation>Valores iniciais por variante</translation>
    </message>
    <message>
        <source>Kept, not read</source>
        <translation>Guardados, não lidos</translation>
    </message>
    <message>
        <source>Codes of the class file this Numora cannot read: kept in the file as they are, until removed</source>
        <translation>Códigos do arquivo da turma que esta versão do Numora não consegue ler: ficam no arquivo como estão, até que você os remova</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the chosen code from the class and its file</source>
        <translation>Remover o código escolhido da turma e do arquivo dela</translation>
    </message>
    <message>
        <source>Host this class on the network…</source>
        <translation>Compartilhar esta turma na rede…</translation>
    </message>
    <message>
        <source>Pupils open an address on their own devices, and their work shows here as they go</source>
        <translation>Os alunos abrem um endereço nos próprios aparelhos, e o trabalho deles aparece aqui enquanto fazem</translation>
    </message>
</context>
<context>
    <name>CodeCheck</name>
    <message>
        <source>Exercise %1: its mistake %2 cannot have happened in this exercise.</source>
        <translation>Exercício %1: o erro %2 não pode ter acontecido neste exercício.</translation>
    </message>
    <message>
        <source>Exercise %1: its mistake %2 claims step %3; the exercise has %4.</source>
        <translation>Exercício %1: o erro %2 indica o passo %3; o exercício tem %4.</translation>
    </message>
    <message>
        <source>Exercise %1 claims a mistake in column %2; its numbers have %3 digits.</source>
        <translation>O exercício %1 indica um erro na coluna %2; os números dele têm %3 algarismos.</translation>
    </message>
    <message>
        <source>Exercise %1 names the digit %2, which base %3 does not have.</source>
        <translation>O exercício %1 cita o algarismo %2, que a base %3 não tem.</translation>
    </message>
    <message>
        <source>Exercise %1 claims %2 steps; it has %3.</source>
        <translation>O exercício %1 indica %2 passos; ele tem %3.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked done after %2 of its %3 steps.</source>
        <translation>O exercício %1 consta como “Concluído” depois de %2 de seus %3 passos.</translation>
    </message>
    <message>
        <source>Exercise %1 is marked finished but not done.</source>
        <translation>O exercício %1 consta como resolvido, mas “Concluído” nunca foi apertado.</translation>
    </message>
    <message>
        <source>This code claims a sheet Numora cannot make: %1</source>
        <translation>Este código indica uma folha que o Numora não consegue gerar: %1</translation>
    </message>
    <message>
        <source>This code claims %1 exercises; its sheet has %2.</source>
        <translation>Este código indica %1 exercícios; a folha dele tem %2.</translation>
    </message>
    <message>
        <source>Exercise %1 was begun before exercise %2 was finished.</source>
        <translation>O exercício %1 foi começado antes de o exercício %2 ser concluído.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Four digits go up to base %1 in the atlas, not %2.</source>
        <translation>Com quatro algarismos, o atlas vai até a base %1, não %2.</translation>
    </message>
    <message>
        <source>With --atlas: check the claims on three and four digits base by base, and print each with the bases checked and every exception.</source>
        <translation>Com --atlas: verificar base a base as afirmações sobre três e quatro algarismos, e imprimir cada uma com as bases verificadas e todas as exceções.</translation>
    </message>
    <message>
        <source>With --atlas: add each three- and four-digit routine&apos;s preperiod (the most steps any starting value needs to reach its cycle) and, for four digits, its cycles&apos; labels: in odd bases how many follow doubling on residue pairs, in even bases how many are symmetric, almost symmetric or unexplained.</source>
        <translation>Com --atlas: acrescentar o pré-período de cada rotina de três e quatro algarismos (o máximo de passos que um valor inicial precisa para chegar ao seu ciclo) e, para quatro algarismos, os rótulos dos seus ciclos: nas bases ímpares quantos seguem a duplicação de pares de restos, nas pares quantos são simétricos, quase simétricos ou sem explicação.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Tabulates the Kaprekar routine for three- and four-digit numbers.
Without options, opens the window with the four-digit table.</source>
        <translation>Monta a tabela da rotina de Kaprekar para números de três e de quatro algarismos.
Sem opções, abre a janela com a tabela de quatro algarismos.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Write the table to the workbook &lt;file&gt; (.xlsx) and exit, without opening a window.</source>
        <translation>Grava a tabela na pasta de trabalho &lt;file&gt; (.xlsx) e sai, sem abrir janela.</translation>
    </message>
    <message>
        <source>Survey the routine of --base and --digits exactly: its cycles, how many starting values end in each and how many steps they need. Prints a report and exits.</source>
        <translation>Faz o levantamento exato da rotina de --base e --digits: seus ciclos, quantos valores iniciais terminam em cada um e de quantos passos precisam. Mostra um relatório e sai.</translation>
    </message>
    <message>
        <source>Print the path of &lt;value&gt; (in the base&apos;s digits) to its cycle, one subtraction a line, and exit.</source>
        <translation>Mostra o caminho de &lt;value&gt; (nos algarismos da base) até o seu ciclo, uma subtração por linha, e sai.</translation>
    </message>
    <message>
        <source>Write the table to the PDF file &lt;file&gt; and exit, without opening a window.</source>
        <translation>Grava a tabela no arquivo PDF &lt;file&gt; e sai, sem abrir janela.</translation>
    </message>
    <message>
        <source>With --worksheet: the number of exercises, %1 to %2 (default %3).</source>
        <translation>Com --worksheet: a quantidade de exercícios, de %1 a %2 (padrão %3).</translation>
    </message>
    <message>
        <source>With --worksheet: the seed the starting values are drawn from; the same seed gives the same sheet (default: a new one, printed on the sheet).</source>
        <translation>Com --worksheet: a semente da qual os valores iniciais são sorteados; a mesma semente dá a mesma folha (padrão: uma nova, impressa na folha).</translation>
    </message>
    <message>
        <source>With --worksheet: leave out the answer key.</source>
        <translation>Com --worksheet: sem o gabarito.</translation>
    </message>
    <message>
        <source>With --worksheet: variants 1 to n in one file, a sheet each and every answer key at the end; for a quiz platform, a category each. With --host-class: each pupil&apos;s by number.</source>
        <translation>Com --worksheet: as variantes 1 a n em um só arquivo, uma folha por variante e todos os gabaritos no fim; para uma plataforma de questionários, uma categoria por variante. Com --host-class: cada aluno a sua pelo número.</translation>
    </message>
    <message>
        <source>--base must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--base deve ser de %1 a %2, não “%3”.</translation>
    </message>
    <message>
        <source>--digits must be a whole number, not &apos;%1&apos;.</source>
        <translation>--digits deve ser um número inteiro, não “%1”.</translation>
    </message>
    <message>
        <source>--survey and --path go one at a time.</source>
        <translation>--survey e --path não se usam juntos.</translation>
    </message>
    <message>
        <source>--save goes without --survey and --path.</source>
        <translation>--save não se usa com --survey nem com --path.</translation>
    </message>
    <message>
        <source>--%1 goes without --save, --survey and --path.</source>
        <translation>--%1 não se usa com --save, --survey nem --path.</translation>
    </message>
    <message>
        <source>--pdf and --worksheet go one at a time.</source>
        <translation>--pdf e --worksheet não se usam juntos.</translation>
    </message>
    <message>
        <source>--variant and --variants go one at a time.</source>
        <translation>--variant e --variants não se usam juntos.</translation>
    </message>
    <message>
        <source>--%1 goes only with --worksheet.</source>
        <translation>--%1 só se usa com --worksheet.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>--count must be %1 to %2, not &apos;%3&apos;.</source>
        <translation>--count deve ser de %1 a %2, não “%3”.</translation>
    </message>
    <message>
        <source>--seed must be a whole number, not &apos;%1&apos;.</source>
        <translation>--seed deve ser um número inteiro, não “%1”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--digits must be %1, not &apos;%2&apos;.</source>
        <translation>--digits deve ser %1, não “%2”.</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>numora: %1 See &apos;numora --help&apos;.
</source>
        <translation>numora: %1 Veja “numora --help”.
</translation>
    </message>
    <message>
        <source>Find every cycle of the routine of --base and --digits, far past the survey&apos;s limits, without counting starting values; --digits may be a range such as 5-100, for a table of one line per digit count. Prints a report and exits.</source>
        <translation>Encontra todos os ciclos da rotina de --base e --digits, muito além dos limites do levantamento, sem contar os valores iniciais; --digits pode ser um intervalo como 5-100, para uma tabela com uma linha por número de algarismos. Mostra um relatório e sai.</translation>
    </message>
    <message>
        <source>--digits must be a whole number or a range such as 5-100, not &apos;%1&apos;.</source>
        <translation>--digits deve ser um número inteiro ou um intervalo como 5-100, não “%1”.</translation>
    </message>
    <message>
        <source>--cycles goes only with --base, --digits and --json.</source>
        <translation>--cycles só se usa com --base, --digits e --json.</translation>
    </message>
    <message>
        <source>--json goes only with --survey or --cycles.</source>
        <translation>--json só se usa com --survey ou --cycles.</translation>
    </message>
    <message>
        <source>With --survey: keep each finished slice of the count in the folder &lt;dir&gt;, so that a survey stopped on the way and started again with the same folder goes on where it stopped.</source>
        <translation>Com --survey: guarda cada parte concluída da contagem na pasta &lt;dir&gt;, para que um levantamento interrompido e iniciado de novo com a mesma pasta continue de onde parou.</translation>
    </message>
    <message>
        <source>--checkpoint goes only with --survey.</source>
        <translation>--checkpoint só se usa com --survey.</translation>
    </message>
    <message>
        <source>Write a worksheet for a class to &lt;file&gt;: a PDF, exercises with an answer key on its own pages; or, for a name ending in .xml or .gift, the exercises and their answers as Moodle XML or GIFT for a quiz platform.</source>
        <translation>Grava uma folha de exercícios para uma turma em &lt;file&gt;: um PDF, os exercícios com o gabarito em páginas à parte; ou, para um nome terminado em .xml ou .gift, os exercícios e suas respostas em Moodle XML ou GIFT para uma plataforma de questionários.</translation>
    </message>
    <message>
        <source>With --worksheet or --host-class: only starting values that need this many steps, e.g. 5 or 5-7.</source>
        <translation>Com --worksheet ou --host-class: só valores iniciais que precisam deste número de passos, p. ex. 5 ou 5-7.</translation>
    </message>
    <message>
        <source>With --worksheet: variant %1 to %2 of the sheet, for a class: the same steps, other starting values.</source>
        <translation>Com --worksheet: a variante da folha, de %1 a %2, para uma turma: os mesmos passos, outros valores iniciais.</translation>
    </message>
    <message>
        <source>--steps must be a number of steps or a range such as 5-7, not &apos;%1&apos;.</source>
        <translation>--steps deve ser um número de passos ou um intervalo como 5-7, não “%1”.</translation>
    </message>
    <message>
        <source>--%1 must be %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 deve ser de %2 a %3, não “%4”.</translation>
    </message>
    <message>
        <source>The table of &lt;n&gt;-digit numbers: %1 (default %2). With --survey, any number of digits within the survey&apos;s limits; with --path, up to 1000; with --worksheet, 2 to %3.</source>
        <translation>A tabela dos números de &lt;n&gt; algarismos: %1 (padrão %2). Com --survey, qualquer quantidade de algarismos dentro dos limites do levantamento; com --path, até 1000; com --worksheet, de 2 a %3.</translation>
    </message>
    <message>
        <source>The base of --survey and --path: %1 to %2 (default 10); digits 0-9, then A-Z. With --worksheet: %1 to %3.</source>
        <translation>A base de --survey e --path: de %1 a %2 (padrão 10); algarismos 0-9, depois A-Z. Com --worksheet: de %1 a %3.</translation>
    </message>
    <message>
        <source>--base goes only with --survey, --path, --cycles or --worksheet.</source>
        <translation>--base só se usa com --survey, --path, --cycles ou --worksheet.</translation>
    </message>
    <message>
        <source>Find the cycles of every routine of --bases and --digits, each one number or a range (default: bases 2 to 36, each as far as the atlas reaches): one line a routine, with the lengths of its cycles and whether one attractor takes every starting value but the repdigits. Prints the table and exits.</source>
        <translation>Encontra os ciclos de cada rotina de --bases e --digits, cada um um número ou um intervalo (padrão: bases de 2 a 36, cada uma até onde o atlas alcança): uma linha por rotina, com os comprimentos de seus ciclos e se um único atrator recebe todos os valores iniciais exceto os números de algarismos iguais. Mostra a tabela e sai.</translation>
    </message>
    <message>
        <source>With --atlas: the bases, one or a range such as 2-36.</source>
        <translation>Com --atlas: as bases, uma ou um intervalo como 2-36.</translation>
    </message>
    <message>
        <source>With --atlas: print CSV instead of the table.</source>
        <translation>Com --atlas: mostrar CSV em vez da tabela.</translation>
    </message>
    <message>
        <source>With --atlas: also write an OEIS-style b-file for each base and column into the folder &lt;dir&gt;.</source>
        <translation>Com --atlas: gravar também um arquivo b no estilo da OEIS para cada base e coluna na pasta &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>With --survey, --cycles or --atlas: print JSON instead of the report.</source>
        <translation>Com --survey, --cycles ou --atlas: mostrar JSON em vez do relatório.</translation>
    </message>
    <message>
        <source>--bfiles needs a folder.</source>
        <translation>--bfiles precisa de uma pasta.</translation>
    </message>
    <message>
        <source>--bases must be a base from %1 to %2 or a range such as 2-36, not &apos;%3&apos;.</source>
        <translation>--bases deve ser uma base de %1 a %2 ou um intervalo como 2-36, não “%3”.</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and --claims.</source>
        <translation>--atlas só se usa com --bases, --digits, --json, --csv, --bfiles, --theory e --claims.</translation>
    </message>
    <message>
        <source>--json and --csv go one at a time.</source>
        <translation>--json e --csv não se usam juntos.</translation>
    </message>
    <message>
        <source>--%1 goes only with --atlas.</source>
        <translation>--%1 só se usa com --atlas.</translation>
    </message>
    <message>
        <source>--digits &apos;%1&apos; runs backwards; write the smaller count first: %2-%3.</source>
        <translation>--digits “%1” está ao contrário; escreva primeiro o número menor: %2-%3.</translation>
    </message>
    <message>
        <source>Write the worksheet&apos;s exercises to &lt;file&gt; as a SCORM package for a learning platform: Practice, each pupil&apos;s score and every step in its gradebook. Takes the options of --worksheet.</source>
        <translation>Grava os exercícios da folha em &lt;file&gt; como pacote SCORM para uma plataforma de aprendizagem: Prática, com a pontuação de cada aluno e cada passo no livro de notas. Aceita as opções de --worksheet.</translation>
    </message>
    <message>
        <source>With --scorm: 1.2 (the default, which every platform plays) or 2004.</source>
        <translation>Com --scorm: 1.2 (o padrão, que toda plataforma executa) ou 2004.</translation>
    </message>
    <message>
        <source>With --scorm: the per cent of steps right at the first try a pupil needs to pass (default: none; completed when finished).</source>
        <translation>Com --scorm: a porcentagem de passos certos na primeira tentativa de que um aluno precisa para ser aprovado (padrão: nenhuma; concluído ao terminar).</translation>
    </message>
    <message>
        <source>--scorm, --worksheet and --pdf go one at a time.</source>
        <translation>--scorm, --worksheet e --pdf não se usam juntos.</translation>
    </message>
    <message>
        <source>--%1 goes only with --scorm.</source>
        <translation>--%1 só se usa com --scorm.</translation>
    </message>
    <message>
        <source>--scorm-version must be 1.2 or 2004, not &apos;%1&apos;.</source>
        <translation>--scorm-version deve ser 1.2 ou 2004, não “%1”.</translation>
    </message>
    <message>
        <source>--pass must be a per cent, 0 to 100, not &apos;%1&apos;.</source>
        <translation>--pass deve ser uma porcentagem, de 0 a 100, não “%1”.</translation>
    </message>
    <message>
        <source>Serve a class to the pupils&apos; devices on the classroom network, no window, until stopped.</source>
        <translation>Compartilhar uma turma com os aparelhos dos alunos na rede da sala, sem janela, até ser interrompido.</translation>
    </message>
    <message>
        <source>With --host-class: the live class file, gone on from if it exists.</source>
        <translation>Com --host-class: o arquivo da turma ao vivo, continuado se já existir.</translation>
    </message>
    <message>
        <source>With --host-class: the port, %1 unless given.</source>
        <translation>Com --host-class: a porta; %1 se não for indicada.</translation>
    </message>
    <message>
        <source>With --host-class: the one address to serve on; the local network&apos;s addresses unless given.</source>
        <translation>Com --host-class: o único endereço em que compartilhar; se não for indicado, os endereços da rede local.</translation>
    </message>
    <message>
        <source>--host-class needs --class and a file name.</source>
        <translation>--host-class precisa de --class e de um nome de arquivo.</translation>
    </message>
    <message>
        <source>--port must be 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port deve ser de 1 a 65535, não “%1”.</translation>
    </message>
    <message>
        <source>--bind must be an address such as 127.0.0.1, not &apos;%1&apos;.</source>
        <translation>--bind deve ser um endereço como 127.0.0.1, não “%1”.</translation>
    </message>
    <message>
        <source>With --host-class and --key: serve HTTPS with this certificate (PEM).</source>
        <translation>Com --host-class e --key: usar HTTPS com este certificado (PEM).</translation>
    </message>
    <message>
        <source>With --host-class and --cert: the certificate&apos;s private key (PEM).</source>
        <translation>Com --host-class e --cert: a chave privada do certificado (PEM).</translation>
    </message>
    <message>
        <source>--host-class goes only with --class, --port, --bind, --cert, --key and the sheet&apos;s --base, --digits, --count, --seed, --steps and --variants.</source>
        <translation>--host-class só vai com --class, --port, --bind, --cert, --key e as opções da folha --base, --digits, --count, --seed, --steps e --variants.</translation>
    </message>
    <message>
        <source>--class, --port, --bind, --cert and --key go only with --host-class.</source>
        <translation>--class, --port, --bind, --cert e --key só vão com --host-class.</translation>
    </message>
    <message>
        <source>--cert and --key go together.</source>
        <translation>--cert e --key vão juntos.</translation>
    </message>
</context>
<context>
    <name>CycleReport</name>
    <message>
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>Preperiod</source>
        <translation>Pré-período</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Algarismos</translation>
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
        <translation>Mais longo</translation>
    </message>
    <message>
        <source>Without a leading zero</source>
        <translation>Sem zero à esquerda</translation>
    </message>
    <message>
        <source>%1: length %2, with a leading zero</source>
        <translation>%1: comprimento %2, com zero à esquerda</translation>
    </message>
    <message>
        <source>%1: length %2</source>
        <translation>%1: comprimento %2</translation>
    </message>
    <message>
        <source>Cycles: %1, members: %2, with a leading zero: %3</source>
        <translation>Ciclos: %1, elementos: %2, com zero à esquerda: %3</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Single attractor</source>
        <translation>Atrator único</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Comprimentos</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Comprimentos: %1</translation>
    </message>
    <message>
        <source>Lengths found for %1 digits: %2.</source>
        <translation>Comprimentos encontrados com %1 algarismos: %2.</translation>
    </message>
    <message>
        <source>No cycle of length 6 for %1 digits.</source>
        <translation>Nenhum ciclo de comprimento 6 com %1 algarismos.</translation>
    </message>
    <message>
        <source>A cycle of length 6 first at %1 digits.</source>
        <translation>Um ciclo de comprimento 6 aparece pela primeira vez com %1 algarismos.</translation>
    </message>
    <message numerus="yes">
        <source>Length %1 first at %n digit</source>
        <comment>Length %1 first at %n digits</comment>
        <translation>
            <numerusform>O comprimento %1 aparece pela primeira vez com %n algarismo</numerusform>
            <numerusform>O comprimento %1 aparece pela primeira vez com %n algarismos</numerusform>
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
        <translation>Comprimentos sem zero à esquerda</translation>
    </message>
    <message>
        <source>Smallest of each length</source>
        <translation>Menor elemento de cada comprimento</translation>
    </message>
    <message>
        <source>Lengths without a leading zero: %1</source>
        <translation>Comprimentos sem zero à esquerda: %1</translation>
    </message>
    <message>
        <source>Smallest of each length without a leading zero: %1</source>
        <translation>Menor elemento de cada comprimento sem zero à esquerda: %1</translation>
    </message>
    <message>
        <source>Tuples: %1, periodic tuples: %2, SHA-256: %3</source>
        <translation>Tuplas: %1, tuplas periódicas: %2, SHA-256: %3</translation>
    </message>
    <message numerus="yes">
        <source>Without a leading zero, length %1 first at %n digit</source>
        <comment>Without a leading zero, length %1 first at %n digits</comment>
        <translation>
            <numerusform>Sem zero à esquerda, o comprimento %1 aparece pela primeira vez com %n algarismo</numerusform>
            <numerusform>Sem zero à esquerda, o comprimento %1 aparece pela primeira vez com %n algarismos</numerusform>
        </translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 ranks, at %4</source>
        <translation>Numora %1, commit %2, em %3 processos MPI, em %4</translation>
    </message>
    <message>
        <source>Numora %1, commit %2, on %3 threads, at %4</source>
        <translation>Numora %1, commit %2, com %3 threads, em %4</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Comando: %1</translation>
    </message>
</context>
<context>
    <name>DemonstrateWindow</name>
    <message>
        <source>Demonstrate</source>
        <translation>Apresentar</translation>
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
        <translation>O que vem agora?</translation>
    </message>
    <message>
        <source>Hide each result until the next key, so the class answers first (N)</source>
        <translation>Esconder cada resultado até a próxima tecla, para a turma responder antes (N)</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Mostrar a rotina a uma turma no projetor, uma etapa por tecla (F11: tela cheia)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
</context>
<context>
    <name>Demonstration</name>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, and 1 borrowed from the next column: %3 − %4 = %5.</source>
        <translation>Coluna %1 a partir da direita: %2, menos o 1 emprestado, e pegamos 1 emprestado da coluna seguinte: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 is less than %3, so borrow 1 from the next column: %4 − %3 = %5.</source>
        <translation>Coluna %1 a partir da direita: %2 é menor que %3, então pegamos 1 emprestado da coluna seguinte: %4 − %3 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2, less the 1 lent, is %3: %3 − %4 = %5.</source>
        <translation>Coluna %1 a partir da direita: %2, menos o 1 emprestado, é %3: %3 − %4 = %5.</translation>
    </message>
    <message>
        <source>Column %1 from the right: %2 − %3 = %4.</source>
        <translation>Coluna %1 a partir da direita: %2 − %3 = %4.</translation>
    </message>
    <message>
        <source>All the digits of %1 are the same, so the difference is 0 at once: choose a number with at least two different digits.</source>
        <translation>Todos os algarismos de %1 são iguais, então a diferença já é 0 na primeira subtração: escolha um número com pelo menos dois algarismos diferentes.</translation>
    </message>
    <message>
        <source>Start with %1.</source>
        <translation>Comece com %1.</translation>
    </message>
    <message>
        <source>The digits of %1 from the largest to the smallest: %2.</source>
        <translation>Os algarismos de %1 do maior para o menor: %2.</translation>
    </message>
    <message>
        <source>And from the smallest to the largest: %1. Subtract: %2 − %1.</source>
        <translation>E do menor para o maior: %1. Subtraia: %2 − %1.</translation>
    </message>
    <message>
        <source>The difference, %1, is the next number.</source>
        <translation>A diferença, %1, é o número seguinte.</translation>
    </message>
    <message>
        <source>%1: the routine ends here, after %2.</source>
        <translation>%1: a rotina termina aqui, depois de %2.</translation>
    </message>
    <message>
        <source>%1 came again: the routine ends here, after %2.</source>
        <translation>%1 apareceu de novo: a rotina termina aqui, depois de %2.</translation>
    </message>
    <message>
        <source>%1   Steps: %2</source>
        <translation>%1   Passos: %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kaprekar Routine Table</source>
        <translation>Tabela da rotina de Kaprekar</translation>
    </message>
    <message>
        <source>Tabulate the Kaprekar routine for three- and four-digit numbers</source>
        <translation>A rotina de Kaprekar em tabela para números de três e de quatro algarismos</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
</context>
<context>
    <name>ExploreText</name>
    <message>
        <source>%1: %2 starting values, %3, at most %4</source>
        <translation>%1: %2 valores iniciais, %3, no máximo %4</translation>
    </message>
    <message>
        <source>Surveying %1 …</source>
        <translation>Fazendo o levantamento de %1 …</translation>
    </message>
    <message>
        <source>Cannot survey: %1</source>
        <translation>Não é possível fazer o levantamento: %1</translation>
    </message>
    <message>
        <source>%1 Follow shows the path of any of its numbers.</source>
        <translation>%1 O campo “Seguir” mostra o caminho de qualquer um dos seus números.</translation>
    </message>
    <message>
        <source>No map: it shows at most %1 starting values.</source>
        <translation>Sem mapa: ele mostra no máximo %1 valores iniciais.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 starting values, %3</source>
        <translation>%1: %2 valores iniciais, %3</translation>
    </message>
    <message>
        <source>%1 (cycle of %2)</source>
        <translation>%1 (ciclo de comprimento %2)</translation>
    </message>
    <message>
        <source>and %1 more in the table</source>
        <translation>e mais %1 na tabela</translation>
    </message>
    <message>
        <source>%1: no starting value of the table, they go to 0</source>
        <translation>%1: não são valores iniciais da tabela; vão para 0</translation>
    </message>
    <message>
        <source>a starting value, e.g. 3524</source>
        <translation>um valor inicial, p. ex. 3524</translation>
    </message>
    <message>
        <source>Steps: </source>
        <translation>Passos: </translation>
    </message>
    <message>
        <source>Attractors: </source>
        <translation>Atratores: </translation>
    </message>
    <message>
        <source>%1: %2; starting values are counted up to %3 digits</source>
        <translation>%1: %2; os valores iniciais são contados até %3 algarismos</translation>
    </message>
    <message numerus="yes">
        <source>%n attractor</source>
        <comment>%n attractors</comment>
        <translation>
            <numerusform>%n atrator</numerusform>
            <numerusform>%n atratores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 done</source>
        <translation>%1 %2 concluído</translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to find it.</comment>
        <translation>
            <numerusform>Linhas: os primeiros algarismos; colunas: %n algarismo, o último. Clique em um quadrado, ou pressione Enter sobre ele, para encontrá-lo.</numerusform>
            <numerusform>Linhas: os primeiros algarismos; colunas: os %n últimos. Clique em um quadrado, ou pressione Enter sobre ele, para encontrá-lo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</source>
        <comment>Rows: the first digits; columns: the last %n. Click a square, or press Enter on it, to follow it.</comment>
        <translation>
            <numerusform>Linhas: os primeiros algarismos; colunas: %n algarismo, o último. Clique em um quadrado, ou pressione Enter sobre ele, para segui-lo.</numerusform>
            <numerusform>Linhas: os primeiros algarismos; colunas: os %n últimos. Clique em um quadrado, ou pressione Enter sobre ele, para segui-lo.</numerusform>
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
        <translation>Algarismos</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>passos</translation>
    </message>
    <message>
        <source>attractor</source>
        <translation>atrator</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Colorir por</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Save the survey as a workbook (.xlsx)</source>
        <translation>Salvar o levantamento como pasta de trabalho (.xlsx)</translation>
    </message>
    <message>
        <source>Survey progress</source>
        <translation>Progresso do levantamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the survey (Escape)</source>
        <translation>Parar o levantamento (Esc)</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Atratores</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Algarismos:</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Colorir por:</translation>
    </message>
    <message>
        <source>&amp;Follow:</source>
        <translation>&amp;Seguir:</translation>
    </message>
    <message>
        <source>Practise this routine</source>
        <translation>Praticar esta rotina</translation>
    </message>
    <message>
        <source>Work this routine step by step, each step checked: bases up to 16, up to 6 digits</source>
        <translation>Fazer esta rotina passo a passo, com cada passo conferido: bases até 16, até 6 algarismos</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key, from the number followed</source>
        <translation>Mostrar a rotina a uma turma no projetor, uma etapa por tecla, a partir do número em “Seguir”</translation>
    </message>
    <message>
        <source>&amp;Atlas</source>
        <translation>A&amp;tlas</translation>
    </message>
    <message>
        <source>Every base and digit count at a glance: how many cycles each routine has, and where one attractor takes every starting value</source>
        <translation>Todas as bases e quantidades de algarismos num relance: quantos ciclos cada rotina tem e onde um único atrator recebe todos os valores iniciais</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>Input is out of range</source>
        <translation>A entrada está fora do intervalo</translation>
    </message>
    <message>
        <source>Input is invalid: all digits are equal</source>
        <translation>Entrada inválida: todos os algarismos são iguais</translation>
    </message>
    <message>
        <source>Target is found</source>
        <translation>O valor foi encontrado</translation>
    </message>
    <message>
        <source>The numora is </source>
        <translation>A constante de Kaprekar é </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Type or paste a hand-in code.</source>
        <translation>Digite ou cole um código de entrega.</translation>
    </message>
    <message>
        <source>Group %1: %2 is not a character of a hand-in code.</source>
        <translation>Grupo %1: %2 não é um caractere dos códigos de entrega.</translation>
    </message>
    <message>
        <source>Group %1 does not check: a character in it was typed or read wrong.</source>
        <translation>O grupo %1 não confere: um de seus caracteres foi digitado ou lido errado.</translation>
    </message>
    <message>
        <source>The code ends too early: a group is missing.</source>
        <translation>O código termina cedo demais: falta um grupo.</translation>
    </message>
    <message>
        <source>This is not a hand-in code of Numora.</source>
        <translation>Este não é um código de entrega do Numora.</translation>
    </message>
    <message>
        <source>This code was made by a newer Numora: update Numora to read it.</source>
        <translation>Este código foi feito por uma versão mais nova do Numora: atualize o Numora para lê-lo.</translation>
    </message>
    <message>
        <source>Your number is a whole number from %1 to %2: the one your teacher gave you.</source>
        <translation>Seu número de chamada é um número inteiro de %1 a %2: o número que o professor deu a você.</translation>
    </message>
    <message>
        <source>This is longer than any hand-in code.</source>
        <translation>Isto é mais longo que qualquer código de entrega.</translation>
    </message>
    <message>
        <source>A class view takes at most %1 codes at once: add them in parts.</source>
        <translation>A tela da turma aceita no máximo %1 códigos de uma vez: adicione-os em partes.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 seem to be one code across lines; read together: %3</source>
        <translation>As linhas %1 a %2 parecem ser um só código em várias linhas; lidas juntas: %3</translation>
    </message>
    <message>
        <source>This text is too long to add at once (at most %1 MB): add the codes a class at a time.</source>
        <translation>Este texto é longo demais para adicionar de uma vez (no máximo %1 MB): adicione os códigos turma por turma.</translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map of all starting values</source>
        <translation>Mapa de todos os valores iniciais</translation>
    </message>
    <message>
        <source>%1 × %2 squares, one per number</source>
        <translation>%1 × %2 quadrados, um por número</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1: %2 is missing from it</source>
        <translation>%1: falta %2</translation>
    </message>
</context>
<context>
    <name>NumberInWords</name>
    <message>
        <source>no</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Save the table as a workbook (Ctrl+S)</source>
        <translation>Salvar a tabela como pasta de trabalho (Ctrl+S)</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps they need, for any base and number of digits</source>
        <translation>Um mapa de todos os valores iniciais e de quantos passos eles precisam, em qualquer base e com qualquer quantidade de algarismos</translation>
    </message>
    <message>
        <source>About Numora (F1)</source>
        <translation>Sobre o Numora (F1)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Algarismos:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Copy a link to what is shown</source>
        <translation>Copiar um link para o que está sendo mostrado</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Ampliar (+)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Reduzir (-)</translation>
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
        <translation>Exercícios:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semente:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Colorir por:</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>Documento:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Praticar estes</translation>
    </message>
    <message>
        <source>The subtraction as written</source>
        <translation>A subtração armada</translation>
    </message>
    <message>
        <source>This set was changed in another tab, so this tab no longer keeps its work. Reload the page to go on from the other tab&apos;s work.</source>
        <translation>Este conjunto de exercícios foi alterado em outra aba, então esta aba não guarda mais o seu trabalho. Recarregue a página para continuar do trabalho da outra aba.</translation>
    </message>
    <message>
        <source>A new version of Numora is ready.</source>
        <translation>Uma nova versão do Numora está pronta.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Read hand-in codes with the camera, which is asked for only now</source>
        <translation>Ler códigos de entrega com a câmera; a permissão para usá-la só é pedida agora</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Parar de escanear</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>O que a câmera vê</translation>
    </message>
    <message>
        <source>Hold each pupil&apos;s QR code up to the camera; every code read is added.</source>
        <translation>Aproxime da câmera o código QR de cada aluno; cada código lido é adicionado.</translation>
    </message>
    <message>
        <source>The camera cannot be used here: %1 Codes can still be typed, pasted or read from pictures.</source>
        <translation>Não é possível usar a câmera aqui: %1 Os códigos ainda podem ser digitados, colados ou lidos de imagens.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>For a gradebook or a spreadsheet: one row a pupil, the counts as numbers</source>
        <translation>Para o diário de classe ou uma planilha: uma linha por aluno, as contagens como números</translation>
    </message>
    <message>
        <source>Save as a workbook</source>
        <translation>Salvar como pasta de trabalho</translation>
    </message>
    <message>
        <source>Save as Moodle XML</source>
        <translation>Salvar como Moodle XML</translation>
    </message>
    <message>
        <source>Save as GIFT</source>
        <translation>Salvar como GIFT</translation>
    </message>
    <message>
        <source>The routine, one sub-step a key: Right, Space or Page Down goes on, Left or Page Up goes back</source>
        <translation>A rotina, uma etapa por tecla: seta para a direita, Espaço ou Page Down avança; seta para a esquerda ou Page Up volta</translation>
    </message>
    <message>
        <source>Steps from:</source>
        <translation>Passos de:</translation>
    </message>
    <message>
        <source>Steps to:</source>
        <translation>Passos até:</translation>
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
        <translation>Só valores iniciais que precisam deste número de passos; vazio: qualquer</translation>
    </message>
    <message>
        <source>Download the class file, with every code: it opens on another computer, on the page or on the desktop</source>
        <translation>Baixar o arquivo da turma, com todos os códigos: ele abre em outro computador, na página ou no programa</translation>
    </message>
    <message>
        <source>Delete class…</source>
        <translation>Excluir turma…</translation>
    </message>
    <message>
        <source>Classes kept</source>
        <translation>Turmas guardadas</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Nome da turma</translation>
    </message>
    <message>
        <source>Class of %1</source>
        <translation>Turma de %1</translation>
    </message>
    <message>
        <source>Something went wrong inside the class view (%1). The codes kept in this browser are safe; the view has started again.</source>
        <translation>Algo deu errado dentro da tela da turma (%1). Os códigos guardados neste navegador estão seguros; a tela foi reiniciada.</translation>
    </message>
    <message>
        <source>This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.</source>
        <translation>Este navegador não guarda os códigos: salve o arquivo da turma (Salvar turma…) antes de fechar a página, para que nenhum código se perca.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; is open. Codes in it: %2.</source>
        <translation>A turma “%1” está aberta. Códigos nela: %2.</translation>
    </message>
    <message>
        <source>The learning platform did not take your last answer. It is kept here and sent again with your next one.</source>
        <translation>A plataforma de aprendizagem não aceitou sua última resposta. Ela fica guardada aqui e será enviada de novo com a próxima.</translation>
    </message>
    <message>
        <source>No learning platform was found, so your work stays in this browser.</source>
        <translation>Nenhuma plataforma de aprendizagem foi encontrada, então seu trabalho fica neste navegador.</translation>
    </message>
    <message>
        <source>Save for SCORM 1.2</source>
        <translation>Salvar para SCORM 1.2</translation>
    </message>
    <message>
        <source>Save for SCORM 2004</source>
        <translation>Salvar para SCORM 2004</translation>
    </message>
    <message>
        <source>Type your number and press Enter: your teacher then sees your work as you go.</source>
        <translation>Digite seu número e pressione Enter: assim o professor vê seu trabalho enquanto você faz.</translation>
    </message>
    <message>
        <source>Your teacher sees your work as you go.</source>
        <translation>O professor vê seu trabalho enquanto você faz.</translation>
    </message>
    <message>
        <source>Waiting to be sent: %1. Numora sends them when the network is back; work on.</source>
        <translation>Aguardando envio: %1. O Numora envia quando a rede voltar; continue trabalhando.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Nota para aprovação:</translation>
    </message>
    <message>
        <source>Type your number first: your exercises depend on it.</source>
        <translation>Digite primeiro seu número: seus exercícios dependem dele.</translation>
    </message>
    <message>
        <source>Join the class</source>
        <translation>Entrar na turma</translation>
    </message>
    <message>
        <source>The class word on the board:</source>
        <translation>A palavra da turma no quadro:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>That is not the class word: look at the board and type it again.</source>
        <translation>Essa não é a palavra da turma: olhe o quadro e digite-a de novo.</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Palavras erradas demais: espere um minuto e digite a palavra de novo.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer does not answer: check the network and try again.</source>
        <translation>O computador do professor não responde: verifique a rede e tente de novo.</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>A starting value needs at least one digit.</source>
        <translation>Um valor inicial precisa de pelo menos um algarismo.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: %3 is no digit of base %2.</source>
        <translation>%1 não é um número na base %2: %3 não é algarismo da base %2.</translation>
    </message>
    <message>
        <source>%1 is not a base-%2 number: a character is no digit of base %2.</source>
        <translation>%1 não é um número na base %2: um caractere não é algarismo da base %2.</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 takes at most %4.</source>
        <translation>%1 tem %2 algarismos; %3 aceita no máximo %4.</translation>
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
        <translation>A rotina terminou em %1: pressione “Concluído” e conte os passos.</translation>
    </message>
    <message>
        <source>%1 came again, so the routine ended there: press Done and count the steps.</source>
        <translation>%1 apareceu de novo, então a rotina terminou aí: pressione “Concluído” e conte os passos.</translation>
    </message>
    <message>
        <source>Not yet: go on until the difference is %1.</source>
        <translation>Ainda não: continue até a diferença ser %1.</translation>
    </message>
    <message>
        <source>Not yet: go on until a number of this exercise comes again.</source>
        <translation>Ainda não: continue até um número deste exercício aparecer de novo.</translation>
    </message>
    <message>
        <source>Write how many steps were needed, as a whole number.</source>
        <translation>Escreva quantos passos foram necessários, como número inteiro.</translation>
    </message>
    <message>
        <source>Not %1: count the subtractions up to the first %2.</source>
        <translation>Não é %1: conte as subtrações até o primeiro %2.</translation>
    </message>
    <message>
        <source>Not %1: count the steps until the numbers reach their cycle.</source>
        <translation>Não é %1: conte os passos até os números chegarem ao seu ciclo.</translation>
    </message>
    <message>
        <source>Exercises finished: %1 of %2. Steps right at the first try: %3 of %4. Hints: %5. Seed: %6.</source>
        <translation>Exercícios concluídos: %1 de %2. Passos certos na primeira tentativa: %3 de %4. Dicas: %5. Semente: %6.</translation>
    </message>
    <message>
        <source>a step after the end</source>
        <translation>um passo depois do fim</translation>
    </message>
    <message>
        <source>Done too soon</source>
        <translation>“Concluído” cedo demais</translation>
    </message>
    <message>
        <source>the steps needed counted wrong</source>
        <translation>os passos necessários contados errado</translation>
    </message>
    <message>
        <source>the steps needed not written as a number</source>
        <translation>os passos necessários não escritos como número</translation>
    </message>
    <message>
        <source>a character that is no digit</source>
        <translation>um caractere que não é algarismo</translation>
    </message>
    <message>
        <source>a leading zero left out</source>
        <translation>um zero à esquerda omitido</translation>
    </message>
    <message>
        <source>a digit too many</source>
        <translation>um algarismo a mais</translation>
    </message>
    <message>
        <source>a digit missing</source>
        <translation>um algarismo faltando</translation>
    </message>
    <message>
        <source>a digit written too often</source>
        <translation>um algarismo escrito vezes demais</translation>
    </message>
    <message>
        <source>digits out of order</source>
        <translation>algarismos fora de ordem</translation>
    </message>
    <message>
        <source>a borrow not taken off</source>
        <translation>um empréstimo não descontado</translation>
    </message>
    <message>
        <source>a borrow taken off twice</source>
        <translation>um empréstimo descontado duas vezes</translation>
    </message>
    <message>
        <source>a 1 taken off that was not borrowed</source>
        <translation>um 1 descontado sem ter sido emprestado</translation>
    </message>
    <message>
        <source>the smaller digit taken from the larger</source>
        <translation>o algarismo menor tirado do maior</translation>
    </message>
    <message>
        <source>a column of the difference wrong</source>
        <translation>uma coluna da diferença errada</translation>
    </message>
    <message>
        <source>Exercise %1: %2.</source>
        <translation>Exercício %1: %2.</translation>
    </message>
    <message>
        <source>Exercise %1, step %2: %3 − %4</source>
        <translation>Exercício %1, passo %2: %3 − %4</translation>
    </message>
    <message>
        <source>Exercise %1: the steps needed</source>
        <translation>Exercício %1: passos necessários</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>This set is not finished. Close it, and lose its work?</source>
        <translation>Este conjunto de exercícios não está concluído. Fechá-lo e perder o que foi feito?</translation>
    </message>
    <message>
        <source>New exercises</source>
        <translation>Novos exercícios</translation>
    </message>
    <message>
        <source>Draw new exercises from a fresh seed</source>
        <translation>Sortear novos exercícios com uma nova semente</translation>
    </message>
    <message>
        <source>Digits largest first</source>
        <translation>Algarismos, do maior para o menor</translation>
    </message>
    <message>
        <source>Digits smallest first</source>
        <translation>Algarismos, do menor para o maior</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Mostrar uma dica</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Passos necessários:</translation>
    </message>
    <message>
        <source>Steps needed</source>
        <translation>Passos necessários</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: start with %3</source>
        <translation>Exercício %1 de %2: comece com %3</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Do maior ao menor</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Do menor ao maior</translation>
    </message>
    <message>
        <source>Right! Here is the next exercise.</source>
        <translation>Certo! Aqui está o próximo exercício.</translation>
    </message>
    <message>
        <source>The routine ends when a number of this exercise comes again: then press Done.</source>
        <translation>A rotina termina quando um número deste exercício aparece de novo: então pressione “Concluído”.</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>A partir de %1:</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Prática: %1</translation>
    </message>
    <message>
        <source>Print the summary…</source>
        <translation>Imprimir o resumo…</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Show your work so far as a code for your teacher</source>
        <translation>Mostrar o trabalho feito até agora como um código para o professor</translation>
    </message>
    <message>
        <source>Your number:</source>
        <translation>Seu número de chamada:</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Seu número de chamada</translation>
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
        <translation>Um código QR com o mesmo código de entrega, para a câmera do professor</translation>
    </message>
    <message>
        <source>Show your teacher this code, or let them scan it.</source>
        <translation>Mostre este código ao professor ou deixe que ele o escaneie.</translation>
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
        <translation>Rotina de Kaprekar, %1 algarismos: %2 valores iniciais</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Kaprekar routine worksheet, %1 digits</source>
        <translation>Folha de exercícios da rotina de Kaprekar, %1 algarismos</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semente %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1</source>
        <translation>Folha de exercícios semente %1</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variant %2</source>
        <translation>Folha de exercícios semente %1 variante %2</translation>
    </message>
    <message>
        <source>Worksheet seed %1 variants 1-%2</source>
        <translation>Folha de exercícios semente %1 variantes 1-%2</translation>
    </message>
    <message>
        <source>%1.  Start with %2</source>
        <translation>%1.  Comece com %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1)</source>
        <translation>Gabarito (semente %1)</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 no total</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nome: ______________________________    Data: ________________</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>passos</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>variante %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2 steps</source>
        <translation>de %1 a %2 passos</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answer key (seed %1, %2)</source>
        <translation>Gabarito (semente %1, %2)</translation>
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
        <translation>Folha de exercícios da rotina de Kaprekar, base %1, %2 algarismos</translation>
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
        <translation>A tabela</translation>
    </message>
    <message>
        <source>A worksheet</source>
        <translation>Uma folha de exercícios</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>Answer &amp;key</source>
        <translation>&amp;Gabarito</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Document:</source>
        <translation>&amp;Documento:</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Exercícios:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>Se&amp;mente:</translation>
    </message>
    <message>
        <source>Cannot print on %1</source>
        <translation>Não é possível imprimir em %1</translation>
    </message>
    <message>
        <source>P&amp;ractise these</source>
        <translation>&amp;Praticar estes</translation>
    </message>
    <message>
        <source>Work these exercises step by step, each step checked</source>
        <translation>Fazer estes exercícios passo a passo, com cada passo conferido</translation>
    </message>
    <message>
        <source>Save for a &amp;quiz…</source>
        <translation>Salvar para um &amp;questionário…</translation>
    </message>
    <message>
        <source>The exercises and their answers as Moodle XML or GIFT, for the school&apos;s quiz platform</source>
        <translation>Os exercícios e suas respostas em Moodle XML ou GIFT, para a plataforma de questionários da escola</translation>
    </message>
    <message>
        <source>Save for a quiz</source>
        <translation>Salvar para um questionário</translation>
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
        <translation>qualquer</translation>
    </message>
    <message>
        <source>Steps from</source>
        <translation>Passos de</translation>
    </message>
    <message>
        <source>Steps to</source>
        <translation>Passos até</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Another sheet with the same steps, for a neighbour: the same seed and variant give the same sheet</source>
        <translation>Outra folha com os mesmos passos, para o colega ao lado: a mesma semente e variante dão a mesma folha</translation>
    </message>
    <message>
        <source>Variants &amp;1 to %1</source>
        <translation>Variantes &amp;1 a %1</translation>
    </message>
    <message>
        <source>A sheet for each variant from 1 to the one chosen, in one document, and every answer key at the end</source>
        <translation>Uma folha para cada variante, da 1 até a escolhida, em um só documento, e todos os gabaritos no fim</translation>
    </message>
    <message>
        <source>Steps &amp;to:</source>
        <translation>Passos &amp;até:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante:</translation>
    </message>
    <message>
        <source>Steps &amp;from:</source>
        <translation>Pa&amp;ssos de:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Algarismos</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base:</translation>
    </message>
    <message>
        <source>Di&amp;gits:</source>
        <translation>A&amp;lgarismos:</translation>
    </message>
    <message>
        <source>Save for a &amp;learning platform…</source>
        <translation>Salvar para uma plataforma de apre&amp;ndizagem…</translation>
    </message>
    <message>
        <source>Practice of these exercises as a SCORM package, with each pupil&apos;s score and every step in the platform&apos;s gradebook</source>
        <translation>Prática destes exercícios como pacote SCORM, com a pontuação de cada aluno e cada passo no livro de notas da plataforma</translation>
    </message>
    <message>
        <source>Save for a learning platform</source>
        <translation>Salvar para uma plataforma de aprendizagem</translation>
    </message>
    <message>
        <source>SCORM 1.2 package (*.zip)</source>
        <translation>Pacote SCORM 1.2 (*.zip)</translation>
    </message>
    <message>
        <source>SCORM 2004 package (*.zip)</source>
        <translation>Pacote SCORM 2004 (*.zip)</translation>
    </message>
    <message>
        <source>Pass &amp;mark:</source>
        <translation>Nota para ap&amp;rovação:</translation>
    </message>
    <message>
        <source>Pass mark (per cent of steps right at the first try)</source>
        <translation>Nota para aprovação (porcentagem de passos certos na primeira tentativa)</translation>
    </message>
    <message>
        <source>The per cent of steps right at the first try a pupil needs to pass, in the learning platform&apos;s gradebook; none: completed when finished</source>
        <translation>A porcentagem de passos certos na primeira tentativa de que um aluno precisa para ser aprovado, no livro de notas da plataforma de aprendizagem; nenhuma: concluído ao terminar</translation>
    </message>
</context>
<context>
    <name>QuizFiles</name>
    <message>
        <source>Start with %1.</source>
        <translation>Comece com %1.</translation>
    </message>
    <message>
        <source>Step %1:</source>
        <translation>Passo %1:</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Exercício %1</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Passos necessários:</translation>
    </message>
    <message>
        <source>Numora: %1, %2</source>
        <translation>Numora: %1, %2</translation>
    </message>
    <message>
        <source>Exercise %1, step %2</source>
        <translation>Exercício %1, passo %2</translation>
    </message>
    <message>
        <source>Exercise %1, steps needed</source>
        <translation>Exercício %1, passos necessários</translation>
    </message>
</context>
<context>
    <name>Routine</name>
    <message>
        <source>Base %1 goes up to 3 digits for its cycles, not 4.</source>
        <translation>A base %1 vai até 3 algarismos para seus ciclos, não 4.</translation>
    </message>
    <message>
        <source>Past base 36 the cycles take 3 or 4 digits, not %1.</source>
        <translation>Acima da base 36 os ciclos aceitam 3 ou 4 algarismos, não %1.</translation>
    </message>
    <message>
        <source>The base must be 2 to 36, not %1.</source>
        <translation>A base deve ser de 2 a 36, não %1.</translation>
    </message>
    <message>
        <source>The number of digits must be at least 1, not %1.</source>
        <translation>A quantidade de algarismos deve ser pelo menos 1, não %1.</translation>
    </message>
    <message>
        <source>A path takes at most %1 digits, not %2.</source>
        <translation>Um caminho tem no máximo %1 algarismos, não %2.</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits in the survey, not %3.</source>
        <translation>A base %1 vai até %2 algarismos no levantamento, não %3.</translation>
    </message>
    <message>
        <source>Base %1, %2 digits</source>
        <translation>Base %1, %2 algarismos</translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for its cycles, not %3.</source>
        <translation>A base %1 vai até %2 algarismos para seus ciclos, não %3.</translation>
    </message>
    <message numerus="yes">
        <source>Base %1, %n digit</source>
        <comment>Base %1, %n digits</comment>
        <translation>
            <numerusform>Base %1, %n algarismo</numerusform>
            <numerusform>Base %1, %n algarismos</numerusform>
        </translation>
    </message>
    <message>
        <source>Base %1 goes up to %2 digits for a census of its cycles, not %3.</source>
        <translation>A base %1 vai até %2 algarismos para uma contagem de seus ciclos, não %3.</translation>
    </message>
</context>
<context>
    <name>Scorm</name>
    <message>
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>Practice for a learning platform is not installed in %1: scripts/build-web.sh builds it there.</source>
        <translation>Prática para uma plataforma de aprendizagem não está instalada em %1: scripts/build-web.sh a constrói lá.</translation>
    </message>
    <message>
        <source>The pass mark must be a whole per cent from 0 to 100, not “%1”.</source>
        <translation>A nota para aprovação deve ser uma porcentagem inteira de 0 a 100, não “%1”.</translation>
    </message>
</context>
<context>
    <name>StepChart</name>
    <message>
        <source>Starting values by steps needed</source>
        <translation>Valores iniciais por passos necessários</translation>
    </message>
</context>
<context>
    <name>StepCheck</name>
    <message>
        <source>Write the difference here.</source>
        <translation>Escreva aqui a diferença.</translation>
    </message>
    <message>
        <source>Write the digits of %1 here.</source>
        <translation>Escreva aqui os algarismos de %1.</translation>
    </message>
    <message>
        <source>%1 is not a digit of base %2.</source>
        <translation>%1 não é algarismo da base %2.</translation>
    </message>
    <message>
        <source>%1 is not a digit.</source>
        <translation>%1 não é algarismo.</translation>
    </message>
    <message>
        <source>A space is not a digit.</source>
        <translation>Um espaço não é algarismo.</translation>
    </message>
    <message>
        <source>The minus sign is not a digit.</source>
        <translation>O sinal de menos não é algarismo.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was taken off twice.</source>
        <translation>Na coluna %1 a partir da direita, o 1 emprestado à coluna da direita foi descontado duas vezes.</translation>
    </message>
    <message>
        <source>Column %1 from the right: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>Na coluna %1 a partir da direita, o 1 emprestado à coluna da direita não foi descontado.</translation>
    </message>
    <message>
        <source>Keep every zero: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Mantenha todos os zeros: aqui os números têm %1 algarismos, contando os zeros à esquerda.</translation>
    </message>
    <message>
        <source>Too many digits: the numbers here have %1 digits, leading zeros included.</source>
        <translation>Algarismos demais: aqui os números têm %1 algarismos, contando os zeros à esquerda.</translation>
    </message>
    <message>
        <source>The digit %1 of %2 is missing.</source>
        <translation>Falta o algarismo %1 de %2.</translation>
    </message>
    <message>
        <source>%1 has no digit %2.</source>
        <translation>%1 não tem o algarismo %2.</translation>
    </message>
    <message>
        <source>The digit %1 is written more often than %2 has it.</source>
        <translation>O algarismo %1 aparece mais vezes do que em %2.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the largest to the smallest.</source>
        <translation>São os algarismos de %1, mas não do maior para o menor.</translation>
    </message>
    <message>
        <source>These are the digits of %1, but not from the smallest to the largest.</source>
        <translation>São os algarismos de %1, mas não do menor para o maior.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too large: the 1 borrowed by the column to its right was not taken off.</source>
        <translation>A coluna %1 a partir da direita está com 1 a mais: o 1 emprestado à coluna da direita não foi descontado.</translation>
    </message>
    <message>
        <source>Column %1 from the right is 1 too small: a 1 was taken off that was not borrowed.</source>
        <translation>A coluna %1 a partir da direita está com 1 a menos: foi descontado um 1 que não foi emprestado.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 is smaller than %3: borrow 1 from the next column instead of taking %2 from %3.</source>
        <translation>Na coluna %1 a partir da direita, %2 é menor que %3: pegue 1 emprestado da coluna seguinte em vez de tirar %2 de %3.</translation>
    </message>
    <message>
        <source>In column %1 from the right, %2 less the 1 lent is %3, smaller than %4: borrow 1 from the next column instead of taking %3 from %4.</source>
        <translation>Na coluna %1 a partir da direita, %2 menos o 1 emprestado é %3, menor que %4: pegue 1 emprestado da coluna seguinte em vez de tirar %3 de %4.</translation>
    </message>
    <message>
        <source>Column %1 from the right is wrong.</source>
        <translation>A coluna %1 a partir da direita está errada.</translation>
    </message>
</context>
<context>
    <name>SurveyReport</name>
    <message>
        <source>%1: %2 starting values</source>
        <translation>%1: %2 valores iniciais</translation>
    </message>
    <message>
        <source>%1: length %2, %3 (%4), at most %5</source>
        <translation>%1: comprimento %2, %3 (%4), no máximo %5</translation>
    </message>
    <message>
        <source>Steps needed:</source>
        <translation>Passos necessários:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>At most %1, first needed by %2</source>
        <translation>No máximo %1; o primeiro a precisar deles: %2</translation>
    </message>
    <message>
        <source>Step %1 reaches the fixed point %2.</source>
        <translation>O passo %1 chega ao ponto fixo %2.</translation>
    </message>
    <message>
        <source>Step %1 reaches the cycle %2 (length %3).</source>
        <translation>O passo %1 chega ao ciclo %2 (comprimento %3).</translation>
    </message>
    <message>
        <source>Attractor</source>
        <translation>Atrator</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Starting values</source>
        <translation>Valores iniciais</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Most steps</source>
        <translation>Máximo de passos</translation>
    </message>
    <message numerus="yes">
        <source>%n starting value</source>
        <comment>%n starting values</comment>
        <translation>
            <numerusform>%n valor inicial</numerusform>
            <numerusform>%n valores iniciais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attractor:</source>
        <comment>%n attractors:</comment>
        <translation>
            <numerusform>%n atrator:</numerusform>
            <numerusform>%n atratores:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SurveySheets</name>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Attractors</source>
        <translation>Atratores</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Salvar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find the starting value in the field (Ctrl+F: to the field)</source>
        <translation>Localizar o valor inicial do campo (Ctrl+F: vai para o campo)</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>A starting value to find, e.g. 6174, or in hexadecimal after $, e.g. $3E7; press Enter to find it (Ctrl+F)</source>
        <translation>Um valor inicial a localizar, p. ex. 6174, ou em hexadecimal depois de $, p. ex. $3E7; pressione Enter para localizá-lo (Ctrl+F)</translation>
    </message>
    <message>
        <source>3 Digits</source>
        <translation>3 algarismos</translation>
    </message>
    <message>
        <source>4 Digits</source>
        <translation>4 algarismos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the table or a worksheet (Ctrl+P)</source>
        <translation>Imprimir a tabela ou uma folha de exercícios (Ctrl+P)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>A map of all starting values and how many steps each needs, in any base and with any digits</source>
        <translation>Um mapa de todos os valores iniciais e de quantos passos cada um precisa, em qualquer base e com qualquer quantidade de algarismos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About (F1)</source>
        <translation>Sobre (F1)</translation>
    </message>
    <message>
        <source>Microsoft Excel File (*.xlsx)|*.xlsx</source>
        <translation>Arquivo do Microsoft Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Não é possível imprimir: %1</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>Work the routine step by step, each step checked (F2)</source>
        <translation>Fazer a rotina passo a passo, com cada passo conferido (F2)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>The pupils&apos; hand-in codes and the class report</source>
        <translation>Os códigos de entrega dos alunos e o relatório da turma</translation>
    </message>
    <message>
        <source>Demonstrate</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Show the routine to a class on a projector, one sub-step a key (F11: full screen)</source>
        <translation>Mostrar a rotina a uma turma no projetor, uma etapa por tecla (F11: tela cheia)</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Start Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Cycles Needed</source>
        <translation>Passos necessários</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>not reached in %1</source>
        <translation>não alcançado em %1</translation>
    </message>
    <message>
        <source>all digits equal</source>
        <translation>todos os algarismos iguais</translation>
    </message>
    <message>
        <source>%1 is reached at step %2</source>
        <translation>%1 é alcançado no passo %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>about %1 s left</source>
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>faltam cerca de %1 min</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>A worksheet has %1 to %2 exercises, not %3.</source>
        <translation>Uma folha tem de %1 a %2 exercícios, não %3.</translation>
    </message>
    <message>
        <source>Sort the digits from largest to smallest and from smallest to largest, subtract, and repeat with the difference. Keep leading zeros.</source>
        <translation>Ordene os algarismos do maior para o menor e do menor para o maior, subtraia e repita com a diferença. Mantenha os zeros à esquerda.</translation>
    </message>
    <message>
        <source>A variant is 1 to %1, not %2.</source>
        <translation>Uma variante vai de 1 a %1, não %2.</translation>
    </message>
    <message>
        <source>With %1 digits, starting values need 1 to %2 steps: steps from %3 to %4 take none.</source>
        <translation>Com %1 algarismos, os valores iniciais precisam de 1 a %2 passos: nenhum precisa de %3 a %4.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2 to %3 steps: fewer than the %4 exercises asked.</source>
        <translation>Só %1 valores iniciais precisam de %2 a %3 passos: menos que os %4 exercícios pedidos.</translation>
    </message>
    <message>
        <source>Only %1 starting values need %2: fewer than the %3 exercises asked.</source>
        <translation>Só %1 valores iniciais precisam de %2: menos que os %3 exercícios pedidos.</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <comment>%n steps</comment>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>In base %1 with %2 digits, starting values need 1 to %3 steps: steps from %4 to %5 take none.</source>
        <translation>Na base %1 com %2 algarismos, os valores iniciais precisam de 1 a %3 passos: nenhum precisa de %4 a %5.</translation>
    </message>
    <message numerus="yes">
        <source>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digit.</source>
        <comment>A worksheet takes bases 2 to %1 with 2 to %2 digits, not base %3 with %n digits.</comment>
        <translation>
            <numerusform>Uma folha de exercícios aceita bases de 2 a %1 com 2 a %2 algarismos, não a base %3 com %n algarismo.</numerusform>
            <numerusform>Uma folha de exercícios aceita bases de 2 a %1 com 2 a %2 algarismos, não a base %3 com %n algarismos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>the text of cell %1 is not UTF-8</source>
        <translation>o texto da célula %1 não está em UTF-8</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>não foi possível criar a pasta de trabalho</translation>
    </message>
    <message>
        <source>the worksheet %1 could not be created</source>
        <translation>não foi possível criar a planilha %1</translation>
    </message>
    <message>
        <source>the workbook could not be written whole</source>
        <translation>não foi possível gravar a pasta de trabalho inteira</translation>
    </message>
</context>
<context>
    <name>LiveHost</name>
    <message>
        <source>Cannot serve on %1, port %2.</source>
        <translation>Não é possível compartilhar em %1, porta %2.</translation>
    </message>
    <message>
        <source>Serving the class at %1</source>
        <translation>A turma está sendo compartilhada em %1</translation>
    </message>
    <message>
        <source>Cannot keep the class in %1: %2</source>
        <translation>Não é possível guardar a turma em %1: %2</translation>
    </message>
    <message>
        <source>This request is too large for the class.</source>
        <translation>Esta solicitação é grande demais para a turma.</translation>
    </message>
    <message>
        <source>This request is not one Numora sends.</source>
        <translation>Esta solicitação não é das que o Numora envia.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s address: scan or type it again from the board.</source>
        <translation>Este não é o endereço da turma: escaneie ou digite de novo a partir do quadro.</translation>
    </message>
    <message>
        <source>Too many at once: Numora tries again by itself.</source>
        <translation>Muita coisa de uma vez: o Numora tenta de novo sozinho.</translation>
    </message>
    <message>
        <source>The class is full.</source>
        <translation>A turma está cheia.</translation>
    </message>
    <message>
        <source>The teacher&apos;s computer cannot keep work just now: Numora tries again by itself.</source>
        <translation>O computador do professor não consegue guardar o trabalho agora: o Numora tenta de novo sozinho.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is no certificate in PEM form.</source>
        <translation>%1 não é um certificado no formato PEM.</translation>
    </message>
    <message>
        <source>%1 is no private key in PEM form (RSA or EC, not encrypted).</source>
        <translation>%1 não é uma chave privada no formato PEM (RSA ou EC, sem criptografia).</translation>
    </message>
    <message>
        <source>The class word: %1</source>
        <translation>A palavra da turma: %1</translation>
    </message>
    <message>
        <source>Too many wrong words: wait a minute, then type the word again.</source>
        <translation>Palavras erradas demais: espere um minuto e digite a palavra de novo.</translation>
    </message>
    <message>
        <source>This is not the class&apos;s word: look at the board and type it again.</source>
        <translation>Esta não é a palavra da turma: olhe o quadro e digite-a de novo.</translation>
    </message>
</context>
<context>
    <name>LiveRecord</name>
    <message>
        <source>%1 is damaged at line %2: it is no longer as Numora writes a live class.</source>
        <translation>%1 está danificado na linha %2: não está mais no formato em que o Numora grava uma turma ao vivo.</translation>
    </message>
    <message>
        <source>%1 is not a Numora live class.</source>
        <translation>%1 não é uma turma ao vivo do Numora.</translation>
    </message>
    <message>
        <source>%1 was written by a newer Numora: update Numora to go on with it.</source>
        <translation>%1 foi gravado por uma versão mais nova do Numora: atualize o Numora para continuar com ele.</translation>
    </message>
    <message>
        <source>This device has not joined the class: join it again.</source>
        <translation>Este aparelho não entrou na turma: entre de novo.</translation>
    </message>
    <message>
        <source>This work is numbered out of order.</source>
        <translation>Este trabalho está numerado fora de ordem.</translation>
    </message>
    <message>
        <source>This work is not a code Numora reads.</source>
        <translation>Este trabalho não é um código que o Numora leia.</translation>
    </message>
    <message>
        <source>This work is of another sheet than the class&apos;s.</source>
        <translation>Este trabalho é de outra folha de exercícios, não da turma.</translation>
    </message>
    <message>
        <source>This work is of another pupil than the one who joined.</source>
        <translation>Este trabalho é de outro aluno, não do que entrou.</translation>
    </message>
    <message>
        <source>This work is of another variant than the pupil&apos;s number gives.</source>
        <translation>Este trabalho é de outra variante, não da que o número do aluno indica.</translation>
    </message>
</context>
<context>
    <name>HostWindow</name>
    <message>
        <source>The class on the network</source>
        <translation>A turma na rede</translation>
    </message>
    <message>
        <source>Numora cannot serve the class on this computer&apos;s network.</source>
        <translation>O Numora não consegue compartilhar a turma na rede deste computador.</translation>
    </message>
    <message>
        <source>Pupils open this address, or scan it:</source>
        <translation>Os alunos abrem este endereço ou o escaneiam:</translation>
    </message>
    <message>
        <source>The same address as a QR code</source>
        <translation>O mesmo endereço como código QR</translation>
    </message>
    <message>
        <source>Last mistake</source>
        <translation>Último erro</translation>
    </message>
    <message>
        <source>Since the last step</source>
        <translation>Desde o último passo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Pupils working live</source>
        <translation>Alunos trabalhando ao vivo</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>Mostrar no quadro</translation>
    </message>
    <message>
        <source>Demonstrate the step the most pupils got wrong</source>
        <translation>Apresentar o passo em que mais alunos erraram</translation>
    </message>
    <message>
        <source>Add to the class</source>
        <translation>Adicionar à turma</translation>
    </message>
    <message>
        <source>Add each pupil&apos;s latest work to the class, as their codes would</source>
        <translation>Adicionar à turma o trabalho mais recente de cada aluno, como os códigos dele fariam</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Parar de compartilhar</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, aparelho %2</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Precisa de ajuda</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Steps right at the first try</source>
        <translation>Passos certos na primeira tentativa</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>This Numora has no pupils&apos; page to serve: install the browser edition beside it (share/numora/web).</source>
        <translation>Esta instalação do Numora não tem a página dos alunos: instale a edição para navegador ao lado dela (share/numora/web).</translation>
    </message>
    <message>
        <source>Typed the address by hand? The class word: %1</source>
        <translation>Digitou o endereço à mão? A palavra da turma: %1</translation>
    </message>
    <message>
        <source>Variants 1 to %1, each pupil&apos;s by number: pupil 1 works variant 1, pupil 2 variant 2, and so on, starting again after %1.</source>
        <translation>Variantes 1 a %1, cada aluno a sua pelo número: o aluno 1 faz a variante 1, o aluno 2 a variante 2, e assim por diante, recomeçando depois de %1.</translation>
    </message>
    <message>
        <source>%1 (variant %2)</source>
        <translation>%1 (variante %2)</translation>
    </message>
    <message>
        <source>Serve over HTTPS…</source>
        <translation>Compartilhar por HTTPS…</translation>
    </message>
    <message>
        <source>Serve with the certificate and private key the school provides (PEM files)</source>
        <translation>Compartilhar com o certificado e a chave privada que a escola fornece (arquivos PEM)</translation>
    </message>
    <message>
        <source>The school&apos;s certificate</source>
        <translation>O certificado da escola</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt)</source>
        <translation>Certificados (*.pem *.crt)</translation>
    </message>
    <message>
        <source>Its private key</source>
        <translation>A chave privada dele</translation>
    </message>
    <message>
        <source>Private keys (*.pem *.key)</source>
        <translation>Chaves privadas (*.pem *.key)</translation>
    </message>
</context>
<context>
    <name>Numeral</name>
    <message>
        <source>The base must be %1 to %2, not %3.</source>
        <translation>A base deve ser de %1 a %2, não %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a digit: past base 36 each digit is written in decimal, such as 12:0:35:7.</source>
        <translation>“%1” não é um algarismo: acima da base 36 cada algarismo é escrito em decimal, como 12:0:35:7.</translation>
    </message>
    <message>
        <source>A digit is empty: write every digit between the colons, such as 12:0:35:7.</source>
        <translation>Há um algarismo vazio: escreva cada algarismo entre os dois-pontos, como 12:0:35:7.</translation>
    </message>
    <message>
        <source>Base %1 has no digit %2: each digit is below the base.</source>
        <translation>A base %1 não tem o algarismo %2: cada algarismo é menor que a base.</translation>
    </message>
</context>
</TS>
