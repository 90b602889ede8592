<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="it_IT">
<context>
    <name>QAutEngine</name>
    <message>
        <source>Il progetto non ha un disegno da elaborare</source>
        <translation>项目没有可处理的图案</translation>
    </message>
    <message>
        <source>Il disegno è largo %1 aghi, la macchina ne ha %2</source>
        <translation>图案宽 %1 针，机器有 %2 针</translation>
    </message>
    <message>
        <source>Le %1 cadute non dividono i %2 ranghi del disegno</source>
        <translation>%1 路不能整除图案的 %2 行</translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation>缺少项目的线圈平面</translation>
    </message>
    <message>
        <source>Il colore %1 non ha un guidafilo sulla caduta %2 (rango %3)</source>
        <translation>颜色 %1 在第 %2 路上没有导纱器（行 %3）</translation>
    </message>
    <message>
        <source>Il catalogo dei comandi della macchina è vuoto</source>
        <translation>机器的命令目录为空</translation>
    </message>
    <message>
        <source>Mancano il piano maglia o il piano guidafili del progetto</source>
        <translation>缺少项目的线圈平面或导纱器平面</translation>
    </message>
    <message>
        <source>Nessuna macchina per l&apos;elaborazione</source>
        <translation>没有可用于处理的机器</translation>
    </message>
    <message>
        <source>Il colore %1 non ha un modulo maglia associato</source>
        <translation>颜色 %1 没有关联的线圈模块</translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; del colore %2 ha un nome non valido</source>
        <translation>颜色 %2 的模块“%1”名称无效</translation>
    </message>
    <message>
        <source>L&apos;associazione %1 dei passi non ha moduli</source>
        <translation>步关联 %1 没有模块</translation>
    </message>
    <message>
        <source>L&apos;associazione %1 ha l&apos;intervallo %2-%3 fuori dal cilindro</source>
        <translation>关联 %1 的范围 %2-%3 超出针筒</translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation>项目不处于自由命令模式</translation>
    </message>
    <message>
        <source>Comando punto %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation>点命令 %1 超出图案（针 %2，行 %3）</translation>
    </message>
    <message>
        <source>Manca la pinza in apertura del guidafilo %1 (ago %2, rango %3)</source>
        <translation>导纱器 %1 缺少打开夹线器（针 %2，行 %3）</translation>
    </message>
    <message>
        <source>Manca la pinza in chiusura del guidafilo %1 (ago %2, rango %3)</source>
        <translation>导纱器 %1 缺少关闭夹线器（针 %2，行 %3）</translation>
    </message>
    <message>
        <source>Comando alimentatore %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation>送纱器命令 %1 超出图案（针 %2，行 %3）</translation>
    </message>
    <message>
        <source>Comando di passo %1 oltre l&apos;ultimo passo (%2)</source>
        <translation>步命令 %1 超出最后一步（%2）</translation>
    </message>
    <message>
        <source>Comando di striscia %1 oltre l&apos;ultimo passo (%2)</source>
        <translation>条带命令 %1 超出最后一步（%2）</translation>
    </message>
    <message>
        <source>Il piano %1 ha colori ma nessun alimentatore %2 è montato</source>
        <translation>平面 %1 有颜色，但未安装 %2 送纱器</translation>
    </message>
    <message>
        <source>guidafilo master</source>
        <translation type="vanished">主导纱器</translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation type="vanished">从属主导纱器</translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation type="vanished">链接</translation>
    </message>
    <message>
        <source>successivo</source>
        <translation type="vanished">下一个</translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation type="vanished">打开夹线器</translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation type="vanished">关闭夹线器</translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation type="vanished">送纱器退出</translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation type="vanished">从属打开夹线器</translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation type="vanished">从属关闭夹线器</translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation type="vanished">从属送纱器退出</translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation type="vanished">电机进入</translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation type="vanished">电机退出</translation>
    </message>
    <message>
        <source>un alimentatore</source>
        <translation>送纱器</translation>
    </message>
    <message>
        <source>un alimentatore %1</source>
        <translation>送纱器 %1</translation>
    </message>
    <message>
        <source>un punto motore</source>
        <translation>电机点</translation>
    </message>
    <message>
        <source>un guidafilo</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>una pinza</source>
        <translation>夹线器</translation>
    </message>
    <message>
        <source>un comando punto %1</source>
        <translation>点命令 %1</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation>送纱器命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处没有%7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation>点命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处没有%7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina se stesso come %4</source>
        <translation>点命令 %1（针 %2，行 %3）将自身指定为%4</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è %7 di un altro guidafilo</source>
        <translation>点命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处是另一个导纱器的%7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in chiusura</source>
        <translation>点命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处是关闭夹线器</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in apertura</source>
        <translation>点命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处是打开夹线器</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation>送纱器命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处的导纱器未指定它</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation>点命令 %1（针 %2，行 %3）将针 %5、行 %6 指定为%4，但该处的导纱器未指定它</translation>
    </message>
</context>
<context>
    <name>QCodedConcatenation</name>
    <message>
        <source>Concatenato codificato non valido: %1 (byte %2)</source>
        <translation>无效的已编码串联：%1（字节 %2）</translation>
    </message>
    <message>
        <source>non è un concatenato codificato</source>
        <translation>不是已编码的串联</translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation>版本 %1 比本程序的版本 %2 更新</translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation>版本 0</translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation>缺少文件结尾</translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation>文件头被截断</translation>
    </message>
    <message>
        <source>opzioni sconosciute (%1)</source>
        <translation>未知选项 (%1)</translation>
    </message>
    <message>
        <source>finezza o diametro fuori dai limiti</source>
        <translation>针距或直径超出范围</translation>
    </message>
    <message>
        <source>nome del file non valido</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>nomi non validi</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <source>opzioni dei contapezzi non valide</source>
        <translation>计件器选项无效</translation>
    </message>
    <message>
        <source>contapezzi troncati</source>
        <translation>计件器数据被截断</translation>
    </message>
    <message>
        <source>numero di programmi non valido</source>
        <translation>程序数量无效</translation>
    </message>
    <message>
        <source>programma %1: nome dell&apos;articolo non valido</source>
        <translation>程序 %1：款式名称无效</translation>
    </message>
    <message>
        <source>programma %1: dati troncati</source>
        <translation>程序 %1：数据被截断</translation>
    </message>
    <message>
        <source>programma %1: numero di pezzi %2 fuori dai limiti</source>
        <translation>程序 %1：件数 %2 超出范围</translation>
    </message>
    <message>
        <source>programma %1: opzioni sconosciute</source>
        <translation>程序 %1：未知选项</translation>
    </message>
    <message>
        <source>programma %1: lunghezza non valida</source>
        <translation>程序 %1：长度无效</translation>
    </message>
    <message>
        <source>programma %1 a partire dal byte %2: %3</source>
        <translation>程序 %1（从字节 %2 起）：%3</translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultimo programma</source>
        <translation>最后一个程序之后有多余字节</translation>
    </message>
    <message>
        <source>Concatenato codificato %1 non trovato</source>
        <translation>未找到已编码串联 %1</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>QCodedProgram</name>
    <message>
        <source>Programma codificato non valido: %1 (byte %2)</source>
        <translation>编码程序无效：%1（字节 %2）</translation>
    </message>
    <message>
        <source>non è un programma codificato</source>
        <translation>不是编码程序</translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation>版本 %1 比本程序的版本 %2 更新</translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation>版本 0</translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation>缺少文件结尾</translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation>文件头被截断</translation>
    </message>
    <message>
        <source>numero di aghi %1 fuori dai limiti</source>
        <translation>针数 %1 超出范围</translation>
    </message>
    <message>
        <source>numero di linee %1 fuori dai limiti</source>
        <translation>行数 %1 超出范围</translation>
    </message>
    <message>
        <source>numero di cadute %1 fuori dai limiti</source>
        <translation>路数 %1 超出范围</translation>
    </message>
    <message>
        <source>nome del programma non valido</source>
        <translation>程序名称无效</translation>
    </message>
    <message>
        <source>titolo non valido</source>
        <translation>标题无效</translation>
    </message>
    <message>
        <source>numero di piani non valido</source>
        <translation>平面数无效</translation>
    </message>
    <message>
        <source>piano non valido</source>
        <translation>平面无效</translation>
    </message>
    <message>
        <source>%1 linee annunciate, troppo poche per i byte presenti</source>
        <translation>声明 %1 行，对于现有字节来说太少</translation>
    </message>
    <message>
        <source>linea %1 fuori sequenza</source>
        <translation>第 %1 行顺序错误</translation>
    </message>
    <message>
        <source>linea %1: numero di tratti non valido</source>
        <translation>第 %1 行：段数无效</translation>
    </message>
    <message>
        <source>linea %1: tratti oltre il numero di aghi</source>
        <translation>第 %1 行：段超出针数</translation>
    </message>
    <message>
        <source>linea %1: i tratti non coprono tutti gli aghi</source>
        <translation>第 %1 行：段未覆盖所有针</translation>
    </message>
    <message>
        <source>linea %1: numero di comandi non valido</source>
        <translation>第 %1 行：命令数无效</translation>
    </message>
    <message>
        <source>linea %1: comando non valido</source>
        <translation>第 %1 行：命令无效</translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultima linea</source>
        <translation>最后一行之后有多余字节</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1: %2</source>
        <translation type="vanished">无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Programma codificato %1 non trovato</source>
        <translation>找不到编码程序 %1</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>QFileSharing</name>
    <message>
        <source>il file di blocco %1 è un link simbolico, non un file ordinario</source>
        <translation>锁文件 %1 是符号链接，不是普通文件</translation>
    </message>
    <message>
        <source>il file di blocco %1 è una cartella, non un file ordinario</source>
        <translation>锁文件 %1 是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>il file di blocco %1 è una FIFO, non un file ordinario</source>
        <translation>锁文件 %1 是 FIFO，不是普通文件</translation>
    </message>
    <message>
        <source>il file di blocco %1 è un dispositivo o un socket, non un file ordinario</source>
        <translation>锁文件 %1 是设备或套接字，不是普通文件</translation>
    </message>
    <message>
        <source>il file di blocco %1 misura %2 byte: nessun file di blocco supera i %3 byte</source>
        <translation>锁文件 %1 大小为 %2 字节：锁文件不会超过 %3 字节</translation>
    </message>
</context>
<context>
    <name>QMacYarns</name>
    <message>
        <source>Alto</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Basso</source>
        <translation>下</translation>
    </message>
</context>
<context>
    <name>QMachineDescription</name>
    <message>
        <source>manca &quot;%1&quot;</source>
        <translation>缺少“%1”</translation>
    </message>
    <message>
        <source>il colore &quot;%1&quot; non è nella forma #rrggbb</source>
        <translation>颜色“%1”不是 #rrggbb 格式</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 compare due volte</source>
        <translation>“%1” %2 出现了两次</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è fuori dall&apos;intervallo %2..%3</source>
        <translation>“%1”超出范围 %2..%3</translation>
    </message>
    <message>
        <source>non è un numero</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>valore fuori dall&apos;intervallo %1..%2</source>
        <translation>数值超出范围 %1..%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un testo</source>
        <translation>“%1”不是文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è troppo lungo</source>
        <translation>“%1”太长</translation>
    </message>
    <message>
        <source>&quot;%1&quot; esce dalla sua cartella</source>
        <translation>“%1”超出了其所在文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è né true né false</source>
        <translation>“%1”既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>il colore non è un testo</source>
        <translation>颜色不是文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un elenco</source>
        <translation>“%1”不是列表</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ha più di %2 voci</source>
        <translation>“%1”的条目超过 %2 个</translation>
    </message>
    <message>
        <source>non è un oggetto</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>non è un elenco</source>
        <translation>不是列表</translation>
    </message>
    <message>
        <source>più di %1 voci</source>
        <translation>条目超过 %1 个</translation>
    </message>
    <message>
        <source>file mancante</source>
        <translation>文件缺失</translation>
    </message>
    <message>
        <source>il file non può essere letto</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>JSON non valido alla posizione %1: %2</source>
        <translation>位置 %1 处的 JSON 无效：%2</translation>
    </message>
    <message>
        <source>non è un oggetto JSON</source>
        <translation>不是 JSON 对象</translation>
    </message>
    <message>
        <source>non è un file %1</source>
        <translation>不是 %1 文件</translation>
    </message>
    <message>
        <source>la versione di formato %1 non è letta da questo programma</source>
        <translation>本程序无法读取格式版本 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve essere [riga, colonna]</source>
        <translation>“%1”必须为 [行, 列]</translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo</source>
        <translation>“%1”中有条目不是文本</translation>
    </message>
    <message>
        <source>indicatore sconosciuto &quot;%1&quot;</source>
        <translation>未知标志“%1”</translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo valido</source>
        <translation>“%1”中有条目不是有效文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; e &quot;%2&quot; hanno un numero diverso di voci</source>
        <translation>“%1”和“%2”的条目数不同</translation>
    </message>
    <message>
        <source>deve essere [minimo, massimo, valore, passo]</source>
        <translation>必须为 [最小值, 最大值, 数值, 步长]</translation>
    </message>
    <message>
        <source>i valori &quot;%1&quot; devono essere unici e crescenti</source>
        <translation>“%1”值必须唯一且递增</translation>
    </message>
    <message>
        <source>i dispositivi striscia devono venire per primi</source>
        <translation>条带设备必须排在最前</translation>
    </message>
    <message>
        <source>la coppia &quot;%1&quot; %2, &quot;%3&quot; %4 compare due volte</source>
        <translation>组合“%1” %2、“%3” %4 出现了两次</translation>
    </message>
    <message>
        <source>%1 colonne di dispositivi, ne sono attese %2</source>
        <translation>%1 个设备列，应为 %2 个</translation>
    </message>
    <message>
        <source>il nome della macchina non è un nome semplice</source>
        <translation>机器名称不是简单名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; supera &quot;%2&quot;</source>
        <translation>“%1”大于“%2”</translation>
    </message>
    <message>
        <source>troppe voci in &quot;%1&quot;</source>
        <translation>“%1”中的条目过多</translation>
    </message>
    <message>
        <source>posizione &quot;%1&quot; non valida</source>
        <translation>位置“%1”无效</translation>
    </message>
    <message>
        <source>servono almeno due colori</source>
        <translation>至少需要两种颜色</translation>
    </message>
    <message>
        <source>il nome non è un semplice nome di cartella</source>
        <translation>名称不是简单的文件夹名称</translation>
    </message>
    <message>
        <source>voce &quot;%1&quot; di &quot;%2&quot; non valida</source>
        <translation>“%2”中的条目“%1”无效</translation>
    </message>
    <message>
        <source>nessuna finezza</source>
        <translation>没有针距</translation>
    </message>
    <message>
        <source>nessun diametro</source>
        <translation>没有直径</translation>
    </message>
    <message>
        <source>nessun numero di aghi</source>
        <translation>没有针数</translation>
    </message>
    <message>
        <source>nessun percorso</source>
        <translation>没有路径</translation>
    </message>
    <message>
        <source>nessuna configurazione</source>
        <translation>没有配置</translation>
    </message>
    <message>
        <source>la configurazione &quot;%1&quot; compare due volte</source>
        <translation>配置“%1”出现了两次</translation>
    </message>
</context>
<context>
    <name>QModuleDocC</name>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>不是可读取的文件</translation>
    </message>
    <message>
        <source>l&apos;immagine è troppo grande: %1 x %2</source>
        <translation>图像过大：%1 x %2</translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation>不是图像</translation>
    </message>
</context>
<context>
    <name>QModuleDocM</name>
    <message>
        <source>non è un modulo di maglia</source>
        <translation>不是线圈模块</translation>
    </message>
    <message>
        <source>versione del modulo non supportata (%1)</source>
        <translation>不支持的模块版本 (%1)</translation>
    </message>
    <message>
        <source>modulo danneggiato: %1</source>
        <translation>模块已损坏：%1</translation>
    </message>
    <message>
        <source>modulo danneggiato: le celle non corrispondono alle dimensioni</source>
        <translation>模块已损坏：单元格与尺寸不符</translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>不是可读取的文件</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation>文件读取不完整</translation>
    </message>
</context>
<context>
    <name>QNamedPlaces</name>
    <message>
        <source>guidafilo master</source>
        <translation>主导纱器</translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation>从属主导纱器</translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>successivo</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation>打开夹线器</translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation>关闭夹线器</translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation>送纱器退出</translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation>从属打开夹线器</translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation>从属关闭夹线器</translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation>从属送纱器退出</translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation>电机进入</translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation>电机退出</translation>
    </message>
</context>
<context>
    <name>QOrvDocFile</name>
    <message>
        <source>il file è troppo corto</source>
        <translation>文件太短</translation>
    </message>
    <message>
        <source>non è un file di questo tipo</source>
        <translation>不是此类型的文件</translation>
    </message>
    <message>
        <source>il file ha la versione di formato %1.%2, più recente di quella che questo programma legge (%3.%4): aggiornare il programma</source>
        <translation>文件的格式版本为 %1.%2，比本程序可读取的版本（%3.%4）更新：请更新程序</translation>
    </message>
    <message>
        <source>versione di formato %1.%2 non valida</source>
        <translation>格式版本 %1.%2 无效</translation>
    </message>
    <message>
        <source>opzioni di formato sconosciute (%1)</source>
        <translation>未知的格式选项（%1）</translation>
    </message>
    <message>
        <source>lunghezza dell&apos;intestazione non valida</source>
        <translation>文件头长度无效</translation>
    </message>
    <message>
        <source>la somma di controllo dell&apos;intestazione non corrisponde</source>
        <translation>文件头校验和不匹配</translation>
    </message>
    <message>
        <source>intestazione danneggiata: %1</source>
        <translation>文件头损坏：%1</translation>
    </message>
    <message>
        <source>il codice della macchina non corrisponde all&apos;intestazione</source>
        <translation>机器代码与文件头不匹配</translation>
    </message>
    <message>
        <source>la lunghezza del contenuto non corrisponde alla lunghezza del file</source>
        <translation>内容长度与文件长度不匹配</translation>
    </message>
    <message>
        <source>la somma di controllo del file non corrisponde</source>
        <translation>文件校验和不匹配</translation>
    </message>
    <message>
        <source>la lunghezza del contenuto compresso non è valida</source>
        <translation>压缩内容长度无效</translation>
    </message>
    <message>
        <source>il contenuto compresso è danneggiato</source>
        <translation>压缩内容已损坏</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>不是可读取的文件</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation>文件读取不完整</translation>
    </message>
    <message>
        <source>il file è stato creato per un&apos;altra macchina (%1)</source>
        <translation>该文件是为另一台机器创建的（%1）</translation>
    </message>
    <message>
        <source>contenuto danneggiato: %1</source>
        <translation>内容损坏：%1</translation>
    </message>
    <message>
        <source>la macchina dell&apos;intestazione e quella del contenuto differiscono</source>
        <translation>文件头中的机器与内容中的机器不同</translation>
    </message>
    <message>
        <source>il contenuto supera la dimensione massima di un file</source>
        <translation>内容超过文件的最大大小</translation>
    </message>
    <message>
        <source>il concatenato nomina %1 progetti, più dei %2 che se ne possono salvare</source>
        <translation>该串联列出 %1 个项目，超过可保存的 %2 个</translation>
    </message>
    <message>
        <source>il contenuto dichiara %1 byte, più di quanti ne possa contenere il documento dell&apos;intestazione (al massimo %2)</source>
        <translation>内容声明了 %1 字节，超过文件头中的文档所能容纳的大小（最多 %2）</translation>
    </message>
    <message>
        <source>il disegno è di %1 aghi x %2 ranghi, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation>图案为 %1 针 x %2 行，文件头声明为 %3 x %4</translation>
    </message>
    <message>
        <source>il file è di %1 aghi x %2 righe, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation>文件为 %1 针 x %2 行，文件头声明为 %3 x %4</translation>
    </message>
    <message>
        <source>il file porta %1 celle, l&apos;intestazione ne dichiara %2 aghi x %3 righe</source>
        <translation>文件包含 %1 个单元，文件头声明为 %2 针 x %3 行</translation>
    </message>
</context>
<context>
    <name>QOrvDocReader</name>
    <message>
        <source>il dato prosegue oltre la fine del blocco</source>
        <translation>数据超出块的末尾</translation>
    </message>
    <message>
        <source>un conteggio supera i byte disponibili o il suo limite</source>
        <translation>某个计数超出可用字节或其上限</translation>
    </message>
    <message>
        <source>un valore è fuori dall&apos;intervallo ammesso</source>
        <translation>某个值超出允许范围</translation>
    </message>
    <message>
        <source>blocco diverso da quello atteso</source>
        <translation>块与预期不符</translation>
    </message>
    <message>
        <source>la lunghezza del blocco supera i byte rimasti</source>
        <translation>块长度超出剩余字节</translation>
    </message>
    <message>
        <source>byte in eccesso alla fine del blocco</source>
        <translation>块末尾有多余字节</translation>
    </message>
    <message>
        <source>blocco ripetuto</source>
        <translation>重复的块</translation>
    </message>
    <message>
        <source>nome di file non ammesso o ripetuto</source>
        <translation>文件名不允许或重复</translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation>字节 %1：%2</translation>
    </message>
    <message>
        <source>blocco %1, byte %2: %3</source>
        <translation>块 %1，字节 %2：%3</translation>
    </message>
    <message>
        <source>blocco con etichetta 0, che nessuna versione del programma scrive</source>
        <translation>标签为 0 的块，任何版本的程序都不会写入</translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi e %2 byte)</source>
        <translation type="vanished">未知块超出文件允许的数量（最多 %1 个块、%2 字节）</translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi, %2 in più per ogni modulo che porta, e %3 byte)</source>
        <translation>未知块超出文件允许的数量（最多 %1 个块，所含每个模块另加 %2 个，以及 %3 字节）</translation>
    </message>
    <message>
        <source>i dati compressi sono danneggiati</source>
        <translation>压缩数据已损坏</translation>
    </message>
    <message>
        <source>il blocco è più grande di quanto possa contenere il documento dichiarato nell&apos;intestazione</source>
        <translation>该块大于文件头中声明的文档所能容纳的大小</translation>
    </message>
    <message>
        <source>l&apos;archivio e i blocchi di una versione più recente superano insieme i %1 byte che un file può portare</source>
        <translation>归档与较新版本的块合计超过了文件可携带的 %1 字节</translation>
    </message>
    <message>
        <source>il blocco dichiara una dimensione del documento diversa da quella dell&apos;intestazione</source>
        <translation>该块声明的文档尺寸与文件头中的不同</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>l&apos;intestazione dichiara un disegno di più celle (aghi x ranghi) di quante un disegno ne possa avere (al massimo %1)</source>
        <translation>文件头声明的图案单元格（针数 x 行数）多于图案可容纳的数量（最多 %1）</translation>
    </message>
</context>
<context>
    <name>QOrvandoAut</name>
    <message>
        <source>Funzione non disponibile in questa versione: %1</source>
        <translation type="vanished">此版本不提供该功能：%1</translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>没有要处理的项目</translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation>缺少项目的线圈平面</translation>
    </message>
    <message>
        <source>Posizione fuori dal disegno (ago %1, rango %2)</source>
        <translation>位置超出图案（针 %1，行 %2）</translation>
    </message>
    <message>
        <source>Il progetto non è elaborato o il disegno è cambiato</source>
        <translation>项目尚未处理或图案已更改</translation>
    </message>
    <message>
        <source>Il progetto non ha dati di modo comandi liberi</source>
        <translation>项目没有自由命令模式数据</translation>
    </message>
</context>
<context>
    <name>QOrvandoCod</name>
    <message>
        <source>comando %1 fuori dal programma (linea %2, ago %3)</source>
        <translation>命令 %1 超出程序范围（第 %2 行，针 %3）</translation>
    </message>
    <message>
        <source>dimensioni del progetto non valide (%1 aghi, %2 linee)</source>
        <translation>项目尺寸无效（%1 针，%2 行）</translation>
    </message>
    <message>
        <source>nome del progetto non utilizzabile come nome di file: %1</source>
        <translation>项目名称不能用作文件名：%1</translation>
    </message>
    <message>
        <source>nessun progetto</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>nessuna cartella macchina</source>
        <translation>没有机器文件夹</translation>
    </message>
    <message>
        <source>nome di progetto non valido: %1</source>
        <translation>项目名称无效：%1</translation>
    </message>
    <message>
        <source>l&apos;archivio dei progetti %1 non esiste</source>
        <translation>项目档案 %1 不存在</translation>
    </message>
    <message>
        <source>progetto %1 non trovato nell&apos;archivio %2</source>
        <translation>在档案 %2 中未找到项目 %1</translation>
    </message>
    <message>
        <source>progetto %1 presente più volte nell&apos;archivio: %2</source>
        <translation>项目 %1 在档案中出现多次：%2</translation>
    </message>
    <message>
        <source>nome del concatenato non utilizzabile come nome di file: %1</source>
        <translation>串联名称不能用作文件名：%1</translation>
    </message>
    <message>
        <source>il concatenato non contiene progetti</source>
        <translation>串联中没有项目</translation>
    </message>
    <message>
        <source>il concatenato contiene %1 progetti, al massimo %2</source>
        <translation>串联包含 %1 个项目，最多 %2 个</translation>
    </message>
    <message>
        <source>finezza %1 o diametro %2 del concatenato non validi</source>
        <translation>串联的针距 %1 或直径 %2 无效</translation>
    </message>
    <message>
        <source>nome troppo lungo: %1</source>
        <translation>名称过长：%1</translation>
    </message>
    <message>
        <source>operazione del contapezzi troppo lunga</source>
        <translation>计件器操作过长</translation>
    </message>
    <message>
        <source>riga %1 (%2)</source>
        <translation>第 %1 行（%2）</translation>
    </message>
    <message>
        <source>riga %1: nome di progetto non valido</source>
        <translation type="vanished">第 %1 行：项目名称无效</translation>
    </message>
    <message>
        <source>%1: %2 pezzi programmati, ammessi da 0 a %3</source>
        <translation>%1：已编程 %2 件，允许 0 到 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 non si legge: %3</source>
        <translation>%1：无法读取 %2：%3</translation>
    </message>
    <message>
        <source>%1: il progetto ha finezza %2 e diametro %3, il concatenato %4 e %5</source>
        <translation>%1：项目针距 %2、直径 %3，串联为 %4 和 %5</translation>
    </message>
    <message>
        <source>%1: il progetto non è elaborato; aprirlo e codificarlo prima</source>
        <translation>%1：项目尚未处理；请先打开并编码</translation>
    </message>
    <message>
        <source>nessun concatenato</source>
        <translation>没有串联</translation>
    </message>
    <message>
        <source>%1: nome di progetto non valido</source>
        <translation>%1：项目名称无效</translation>
    </message>
</context>
<context>
    <name>QOrvandoCom</name>
    <message>
        <source>Piano Cilindro</source>
        <translation>针筒平面</translation>
    </message>
    <message>
        <source>Piano VellKnit</source>
        <translation>VellKnit 平面</translation>
    </message>
    <message>
        <source>Piano VellMap</source>
        <translation>VellMap 平面</translation>
    </message>
    <message>
        <source>Piano VellShape</source>
        <translation>VellShape 平面</translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation>线圈平面</translation>
    </message>
</context>
<context>
    <name>QOrvandoFileWriter</name>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file: nome mancante</source>
        <translation>无法写入文件：缺少名称</translation>
    </message>
    <message>
        <source>non può essere creato</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>i permessi non possono essere impostati</source>
        <translation>无法设置权限</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>il file non può essere completato</source>
        <translation>无法完成文件</translation>
    </message>
    <message>
        <source>scrittura incompleta</source>
        <translation>写入不完整</translation>
    </message>
</context>
<context>
    <name>QOrvandoHelp</name>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Orvando prepara i programmi della macchina circolare RX4-LIN7: si crea un progetto per una configurazione, si disegnano i piani, si elaborano i comandi e si codifica il programma per la macchina.</source>
        <translation>Orvando 用于编制 RX4-LIN7 圆机的程序：为某一配置创建项目，绘制各平面，处理命令，并为机器编码程序。</translation>
    </message>
    <message>
        <source>Lavorazione</source>
        <translation>工艺</translation>
    </message>
    <message>
        <source>La costruzione dell&apos;articolo guida passo per passo: associazione dei PAT, scarico, mappatura e associazione dei guidafili, elaborazione e conferma del piano comandi.</source>
        <translation>款式生成逐步引导：PAT 关联、牵拉、导纱器映射与关联、处理并确认命令平面。</translation>
    </message>
    <message>
        <source>Guida di Orvando</source>
        <translation>Orvando 帮助</translation>
    </message>
    <message>
        <source>Indice della guida: progetti, piani di disegno, strumenti grafici, colori, piano comandi, Comandi Liberi, codifica.</source>
        <translation>帮助目录：项目、绘图平面、图形工具、颜色、命令平面、自由命令、编码。</translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation>自由命令</translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi i comandi della macchina si modificano direttamente sul piano comandi; Applica e OK li riportano nel progetto.</source>
        <translation>在自由命令模式下，直接在命令平面上修改机器命令；“应用”和“确定”将其写回项目。</translation>
    </message>
    <message>
        <source>Piani Vell</source>
        <translation>Vell 平面</translation>
    </message>
    <message>
        <source>I piani VellKnit, VellMap e VellShape descrivono i colori degli accessori; VellSim ne mostra la simulazione.</source>
        <translation>VellKnit、VellMap 和 VellShape 平面描述附件的颜色；VellSim 显示其模拟效果。</translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation>图形工具</translation>
    </message>
    <message>
        <source>Selezione, matita, linee, figure, riempimento, testo e scambio dei colori lavorano sul piano mostrato; il tasto destro usa il colore di sfondo.</source>
        <translation>选择、铅笔、直线、图形、填充、文字和颜色替换作用于当前显示的平面；右键使用背景色。</translation>
    </message>
    <message>
        <source>Costruzione articolo</source>
        <translation>款式生成</translation>
    </message>
    <message>
        <source>I pulsanti lampeggianti indicano il passo successivo della costruzione dell&apos;articolo.</source>
        <translation>闪烁的按钮表示款式生成的下一步。</translation>
    </message>
    <message>
        <source>Scambio colori</source>
        <translation>颜色替换</translation>
    </message>
    <message>
        <source>Sostituisce un colore con un altro nel piano o nella selezione.</source>
        <translation>在平面或选区中将一种颜色替换为另一种。</translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Ruota la selezione dell&apos;angolo indicato, in senso antiorario.</source>
        <translation>按指定角度逆时针旋转选区。</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Mostra ago, rango, caduta, passo e gradi delle croci rossa e blu e la loro distanza.</source>
        <translation>显示红色和蓝色十字的针、行、路、步和角度及其距离。</translation>
    </message>
    <message>
        <source>Lampeggio</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Fa lampeggiare i colori scelti per ritrovarli nel disegno.</source>
        <translation>使所选颜色闪烁，以便在图案中找到它们。</translation>
    </message>
    <message>
        <source>Protezione colori</source>
        <translation>颜色保护</translation>
    </message>
    <message>
        <source>I colori protetti non vengono modificati dagli strumenti grafici.</source>
        <translation>受保护的颜色不会被图形工具修改。</translation>
    </message>
    <message>
        <source>Trasparenza colori</source>
        <translation>颜色透明</translation>
    </message>
    <message>
        <source>I colori trasparenti non vengono copiati quando si incolla un&apos;area.</source>
        <translation>粘贴区域时不复制透明颜色。</translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation>图案尺寸</translation>
    </message>
    <message>
        <source>Cambia il numero di aghi e di ranghi del disegno; i ranghi sono multipli delle cadute per passo.</source>
        <translation>更改图案的针数和行数；行数为每步路数的倍数。</translation>
    </message>
    <message>
        <source>Inserisci o cancella ranghi</source>
        <translation>插入或删除行</translation>
    </message>
    <message>
        <source>Inserisce o cancella ranghi a partire dal rango scelto.</source>
        <translation>从所选行开始插入或删除行。</translation>
    </message>
    <message>
        <source>Comandi macchina</source>
        <translation>机器命令</translation>
    </message>
    <message>
        <source>Mostra o nasconde le colonne dei dispositivi del piano comandi.</source>
        <translation>显示或隐藏命令平面的装置列。</translation>
    </message>
    <message>
        <source>Filtro comandi</source>
        <translation>命令过滤</translation>
    </message>
    <message>
        <source>Mostra solo i comandi scelti sul piano di disegno.</source>
        <translation>在绘图平面上只显示所选命令。</translation>
    </message>
    <message>
        <source>Nuovo progetto</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Scegliere configurazione, finezza, diametro e aghi della macchina, poi impostare gli accessori.</source>
        <translation>选择机器的配置、针距、直径和针数，然后设置附件。</translation>
    </message>
    <message>
        <source>Nuova taglia</source>
        <translation>新尺码</translation>
    </message>
    <message>
        <source>Deriva il progetto per un altro diametro o numero di aghi.</source>
        <translation>为另一直径或针数派生项目。</translation>
    </message>
    <message>
        <source>Archivio e concatenazioni</source>
        <translation>档案与串联</translation>
    </message>
    <message>
        <source>Sfoglia l&apos;archivio dei progetti e unisce più progetti in una concatenazione da codificare.</source>
        <translation>浏览项目档案，并将多个项目串联起来进行编码。</translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation>导入图案</translation>
    </message>
    <message>
        <source>Porta in un piano un disegno da un file o da un altro progetto.</source>
        <translation>将文件或其他项目中的图案导入到平面。</translation>
    </message>
    <message>
        <source>Importa da file</source>
        <translation>从文件导入</translation>
    </message>
    <message>
        <source>Sono ammessi i file BMP, JPG, DIS, TPX e PAT.</source>
        <translation>支持 BMP、JPG、DIS、TPX 和 PAT 文件。</translation>
    </message>
    <message>
        <source>Anteprima importazione</source>
        <translation>导入预览</translation>
    </message>
    <message>
        <source>Mostra il disegno da importare con le dimensioni scelte.</source>
        <translation>按所选尺寸显示要导入的图案。</translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation>导入选项</translation>
    </message>
    <message>
        <source>Adatta il disegno agli aghi e ai ranghi del progetto.</source>
        <translation>使图案适应项目的针数和行数。</translation>
    </message>
    <message>
        <source>Area da importare</source>
        <translation>要导入的区域</translation>
    </message>
    <message>
        <source>Sceglie la parte del disegno da importare.</source>
        <translation>选择要导入的图案部分。</translation>
    </message>
    <message>
        <source>Riassegna colori</source>
        <translation>重新分配颜色</translation>
    </message>
    <message>
        <source>Associa i colori del disegno ai colori della macchina.</source>
        <translation>将图案颜色对应到机器颜色。</translation>
    </message>
    <message>
        <source>Da Cilindro a Vell</source>
        <translation>从针筒到 Vell</translation>
    </message>
    <message>
        <source>Porta il disegno del cilindro in un piano Vell.</source>
        <translation>将针筒图案导入 Vell 平面。</translation>
    </message>
    <message>
        <source>Motore maglia (punti)</source>
        <translation>线圈电机（点）</translation>
    </message>
    <message>
        <source>Camme</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>Guidafili</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>Pinze</source>
        <translation>夹线器</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>针</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Apri ago</source>
        <translation>开针</translation>
    </message>
    <message>
        <source>Alza collettore</source>
        <translation>抬起集纱器</translation>
    </message>
    <message>
        <source>Premistoffa</source>
        <translation>压布器</translation>
    </message>
    <message>
        <source>Aspirazione bocche</source>
        <translation>吸风口</translation>
    </message>
    <message>
        <source>Comando utente</source>
        <translation>用户命令</translation>
    </message>
    <message>
        <source>Soffio uncini</source>
        <translation>钩子吹气</translation>
    </message>
    <message>
        <source>Filo rotto</source>
        <translation>断纱</translation>
    </message>
    <message>
        <source>Soffio coltelli</source>
        <translation>剪刀吹气</translation>
    </message>
    <message>
        <source>Soffio bocchette</source>
        <translation>喷嘴吹气</translation>
    </message>
    <message>
        <source>Camma spugna</source>
        <translation>毛圈三角</translation>
    </message>
    <message>
        <source>Motore maglia</source>
        <translation>线圈电机</translation>
    </message>
    <message>
        <source>Alimentatore Vector Active</source>
        <translation>Vector Active 送纱器</translation>
    </message>
    <message>
        <source>Alimentatore Spin</source>
        <translation>Spin 送纱器</translation>
    </message>
    <message>
        <source>Alimentatore Ultrafeeder</source>
        <translation>Ultrafeeder 送纱器</translation>
    </message>
    <message>
        <source>Alimentatore VellShape</source>
        <translation>VellShape 送纱器</translation>
    </message>
    <message>
        <source>Alimentatore Elan</source>
        <translation>Elan 送纱器</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Frenafilo</source>
        <translation>纱线制动器</translation>
    </message>
    <message>
        <source>Copri platine</source>
        <translation>沉降片罩</translation>
    </message>
    <message>
        <source>Vpe</source>
        <translation>Vpe</translation>
    </message>
    <message>
        <source>Plateau motorizzato</source>
        <translation>电动平台</translation>
    </message>
    <message>
        <source>Bordo</source>
        <translation>边口</translation>
    </message>
    <message>
        <source>Arresto espulsione articolo</source>
        <translation>成品出袜停止</translation>
    </message>
    <message>
        <source>%1 (Comandi Liberi)</source>
        <translation>%1（自由命令）</translation>
    </message>
    <message>
        <source>Guida: %1</source>
        <translation>帮助：%1</translation>
    </message>
    <message>
        <source>Inserimento, modifica e cancellazione dei comandi del dispositivo &quot;%1&quot; sul piano comandi.</source>
        <translation>在命令平面上插入、修改和删除装置“%1”的命令。</translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi le modifiche restano nella copia di lavoro fino a OK.</source>
        <translation>在自由命令模式下，修改在按“确定”之前保留在工作副本中。</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Per questo argomento non è disponibile una guida.</source>
        <translation>此主题没有可用的帮助。</translation>
    </message>
    <message>
        <source>Guida:
%1</source>
        <translation>帮助：
%1</translation>
    </message>
</context>
<context>
    <name>QOrvandoMachine</name>
    <message>
        <source>nessuna cartella di destinazione</source>
        <translation>没有目标文件夹</translation>
    </message>
    <message>
        <source>%1: la cartella radice non può essere una cartella macchina</source>
        <translation>%1：根文件夹不能作为机器文件夹</translation>
    </message>
    <message>
        <source>%1: si trova dentro i sorgenti del programma</source>
        <translation>%1：位于程序源代码之内</translation>
    </message>
    <message>
        <source>%1: è una copia dei sorgenti del programma</source>
        <translation>%1：是程序源代码的副本</translation>
    </message>
    <message>
        <source>%1: impossibile creare la cartella</source>
        <translation>%1：无法创建文件夹</translation>
    </message>
    <message>
        <source>%1: impossibile sostituire il file</source>
        <translation>%1：无法替换文件</translation>
    </message>
    <message>
        <source>%1: impossibile scrivere il file (%2)</source>
        <translation>%1：无法写入文件（%2）</translation>
    </message>
    <message>
        <source>la macchina dimostrativa manca dalla libreria</source>
        <translation>库中缺少演示机器</translation>
    </message>
    <message>
        <source>nessuna cartella macchina impostata</source>
        <translation>未设置机器文件夹</translation>
    </message>
    <message>
        <source>%1: cartella macchina mancante</source>
        <translation>%1：缺少机器文件夹</translation>
    </message>
    <message>
        <source>configurazione &quot;%1&quot; sconosciuta alla macchina</source>
        <translation>机器不认识配置“%1”</translation>
    </message>
    <message>
        <source>%1: fuori dalla cartella macchina</source>
        <translation>%1：位于机器文件夹之外</translation>
    </message>
    <message>
        <source>%1: file mancante</source>
        <translation>%1：文件缺失</translation>
    </message>
    <message>
        <source>%1: macchina &quot;%2&quot;, le configurazioni sono per &quot;%3&quot;</source>
        <translation>%1：机器为“%2”，而配置属于“%3”</translation>
    </message>
    <message>
        <source>finezza, diametro e aghi devono essere impostati</source>
        <translation>必须设置针距、直径和针数</translation>
    </message>
    <message>
        <source>finezza %1, diametro %2, aghi %3: non è una disposizione di &quot;%4&quot;</source>
        <translation>针距 %1、直径 %2、针数 %3：不是“%4”的布局</translation>
    </message>
</context>
<context>
    <name>QOrvandoMessageBox</name>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1

(%2::%3)</source>
        <translation>%1

(%2::%3)</translation>
    </message>
    <message>
        <source>%1

(%2::%3, versione attesa %4, letta %5)</source>
        <translation>%1

(%2::%3，期望版本 %4，读取到 %5)</translation>
    </message>
    <message>
        <source>L&apos;ambiente macchina installato è troppo vecchio per questo programma.
Versione richiesta: %1
Aggiornare l&apos;ambiente macchina e riavviare.</source>
        <translation>已安装的机器环境对本程序来说太旧。
所需版本：%1
请更新机器环境后重新启动。</translation>
    </message>
    <message>
        <source>Errore dell&apos;applicazione.</source>
        <translation>应用程序错误。</translation>
    </message>
    <message>
        <source>File macchina</source>
        <translation>机器文件</translation>
    </message>
    <message>
        <source>Impossibile caricare la macchina: la descrizione della macchina è mancante o danneggiata.</source>
        <translation>无法加载机器：机器描述缺失或已损坏。</translation>
    </message>
    <message>
        <source>I file della macchina non sono validi o mancano.
Controllare la cartella della macchina nelle impostazioni.</source>
        <translation>机器文件无效或缺失。
请检查设置中的机器文件夹。</translation>
    </message>
    <message>
        <source>Errore nei file della macchina.</source>
        <translation>机器文件出错。</translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation>自由命令</translation>
    </message>
    <message>
        <source>I Comandi Liberi sono bloccati.
Vuoi sbloccarli?
(Ignora li lascia bloccati)</source>
        <translation>自由命令已锁定。
是否解锁？
（忽略则保持锁定）</translation>
    </message>
    <message>
        <source>Il piano comandi del progetto non corrisponde a quello dei Comandi Liberi.
Continuare comunque?
(Ignora annulla l&apos;operazione)</source>
        <translation>项目的命令平面与自由命令的不一致。
仍要继续吗？
（忽略则取消操作）</translation>
    </message>
    <message>
        <source>Il progetto in Modalità Comandi Liberi è stato modificato.
Sì: continua e salva
No: abbandona le modifiche
Ignora: annulla l&apos;operazione</source>
        <translation>自由命令模式下的项目已被修改。
是：继续并保存
否：放弃修改
忽略：取消操作</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono ancora state confermate con OK.
Uscendo verranno perse. Continuare?</source>
        <translation>命令修改尚未用“确定”确认。
退出将丢失这些修改。是否继续？</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state applicate (Applica).
Uscendo verranno perse. Continuare?</source>
        <translation>命令修改尚未应用（应用）。
退出将丢失这些修改。是否继续？</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state confermate (OK).
Uscendo verranno perse. Continuare?</source>
        <translation>命令修改尚未确认（确定）。
退出将丢失这些修改。是否继续？</translation>
    </message>
    <message>
        <source>Chiudere prima il rapporto dei Comandi Liberi.</source>
        <translation>请先关闭自由命令报告。</translation>
    </message>
    <message>
        <source>Il piano comandi è cambiato: i Comandi Liberi devono essere riallineati.
Procedere con il riallineamento?</source>
        <translation>命令平面已更改：自由命令需要重新对齐。
是否现在重新对齐？</translation>
    </message>
    <message>
        <source>Operazione non disponibile mentre il rapporto dei Comandi Liberi è aperto.</source>
        <translation>自由命令报告打开时无法执行此操作。</translation>
    </message>
    <message>
        <source>Il comando è stato spostato in Modalità Comandi Liberi e non può essere cancellato.</source>
        <translation>该命令已在自由命令模式下移动，无法删除。</translation>
    </message>
    <message>
        <source>SCS è in Controllo Taglia: il riallineamento modificherà i comandi controllati.
Continuare?</source>
        <translation>SCS 处于尺码控制状态：重新对齐将修改受控命令。
是否继续？</translation>
    </message>
    <message>
        <source>Importazione dei Comandi Liberi:</source>
        <translation>自由命令导入：</translation>
    </message>
    <message>
        <source>Continuare con l&apos;importazione?</source>
        <translation>是否继续导入？</translation>
    </message>
    <message>
        <source>L&apos;indice di associazione %1 è già in uso nel progetto.
Scegliere un nuovo indice per l&apos;indice importato %2.</source>
        <translation>关联索引 %1 已在项目中使用。
请为导入的索引 %2 选择新索引。</translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; esiste già ed è stato rinominato in &quot;%2&quot;.</source>
        <translation>模块“%1”已存在，已重命名为“%2”。</translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi.</source>
        <translation>自由命令模式。</translation>
    </message>
    <message>
        <source>SCS</source>
        <translation>SCS</translation>
    </message>
    <message>
        <source>Non è definita nessuna zona SCS.
Abilitare comunque SCS?</source>
        <translation>未定义任何 SCS 区域。
仍要启用 SCS 吗？</translation>
    </message>
    <message>
        <source>Disabilitando SCS le zone definite verranno eliminate.
Continuare?</source>
        <translation>禁用 SCS 将删除已定义的区域。
是否继续？</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
alcune modifiche al progetto non sono possibili.</source>
        <translation>项目处于 SCS 尺码控制状态：
项目的某些修改无法进行。</translation>
    </message>
    <message>
        <source>La dimensione del disegno è cambiata e il Controllo Taglia SCS verrà perso.
Continuare?</source>
        <translation>图案尺寸已更改，SCS 尺码控制将丢失。
是否继续？</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Mantenere il Controllo Taglia nel nuovo progetto?
(No: il nuovo progetto torna in Acquisizione)</source>
        <translation>项目处于 SCS 尺码控制状态。
新项目是否保留尺码控制？
（否：新项目回到采集状态）</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
La modifica può alterare le zone controllate. Continuare?
(Sì: non chiedere più per questo progetto)</source>
        <translation>项目处于 SCS 尺码控制状态。
该修改可能改变受控区域。是否继续？
（是：此项目不再询问）</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Applica: modifica con il controllo
Annulla: rinuncia</source>
        <translation>项目处于 SCS 尺码控制状态。
应用：在控制下修改
取消：放弃</translation>
    </message>
    <message>
        <source>Nelle zone SCS %1 manca un alimentatore che controlli le cadute.</source>
        <translation>SCS 区域 %1 缺少控制各路的送纱器。</translation>
    </message>
    <message>
        <source>SCS.</source>
        <translation>SCS。</translation>
    </message>
    <message>
        <source>Nome non valido</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: al massimo %1 caratteri.</source>
        <translation>名称太长：最多 %1 个字符。</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi.
Caratteri non ammessi: %1</source>
        <translation>名称包含不允许的字符。
不允许的字符：%1</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi dalla macchina (solo alfabeto latino).</source>
        <translation>名称包含机器不允许的字符（仅限拉丁字母）。</translation>
    </message>
    <message>
        <source>Il nome del file deve avere l&apos;estensione del progetto.</source>
        <translation>文件名必须带有项目扩展名。</translation>
    </message>
    <message>
        <source>Nome non valido.</source>
        <translation>名称无效。</translation>
    </message>
    <message>
        <source>Nuova Taglia</source>
        <translation>新尺码</translation>
    </message>
    <message>
        <source>Nuova taglia creata.</source>
        <translation>新尺码已创建。</translation>
    </message>
    <message>
        <source>Nuove dimensioni create.</source>
        <translation>新尺寸已创建。</translation>
    </message>
    <message>
        <source>Impossibile ridimensionare la matrice pixel.</source>
        <translation>无法调整像素矩阵大小。</translation>
    </message>
    <message>
        <source>Impossibile ridimensionare il disegno.</source>
        <translation>无法调整图案大小。</translation>
    </message>
    <message>
        <source>Tutti i passi risultano marcati: impossibile derivare la taglia.</source>
        <translation>所有步骤都已标记：无法派生尺码。</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
il nuovo progetto sarà in Acquisizione.</source>
        <translation>项目处于 SCS 尺码控制状态：
新项目将处于采集状态。</translation>
    </message>
    <message>
        <source>Impossibile costruire i piani o i comandi della nuova taglia.</source>
        <translation>无法构建新尺码的平面或命令。</translation>
    </message>
    <message>
        <source>Impossibile costruire i piani delle nuove dimensioni.</source>
        <translation>无法构建新尺寸的平面。</translation>
    </message>
    <message>
        <source>Le zone SCS non corrispondono alla nuova taglia.</source>
        <translation>SCS 区域与新尺码不符。</translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del motore maglia.</source>
        <translation>无法转移线圈电机条带。</translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del dispositivo %1.</source>
        <translation>无法转移装置 %1 的条带。</translation>
    </message>
    <message>
        <source>Impossibile riportare i comandi di passo.</source>
        <translation>无法转移步骤命令。</translation>
    </message>
    <message>
        <source>Errore nella derivazione della taglia.</source>
        <translation>派生尺码时出错。</translation>
    </message>
    <message>
        <source>Le modifiche fatte non sono state salvate e verranno perse.
Continuare?</source>
        <translation>所做的修改尚未保存，将会丢失。
是否继续？</translation>
    </message>
    <message>
        <source>Regole dei moduli</source>
        <translation>模块规则</translation>
    </message>
    <message>
        <source>Regole dei moduli non rispettate:</source>
        <translation>违反的模块规则：</translation>
    </message>
    <message>
        <source>Elaborazione</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Il progetto verrà rielaborato con i valori predefiniti.
Continuare?</source>
        <translation>将使用默认值重新处理项目。
是否继续？</translation>
    </message>
    <message>
        <source>Lo scarico non è compatibile con le pinze dei guidafili del pannello.</source>
        <translation>牵拉与面板的导纱器夹线器不兼容。</translation>
    </message>
    <message>
        <source>Elaborazione del progetto.</source>
        <translation>项目处理。</translation>
    </message>
    <message>
        <source>Modifica progetto</source>
        <translation>项目修改</translation>
    </message>
    <message>
        <source>I comandi seguenti sono andati persi:</source>
        <translation>以下命令已丢失：</translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono andati persi.</source>
        <translation>部分步骤或条带命令已丢失。</translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono stati riportati ai valori predefiniti.</source>
        <translation>部分步骤或条带命令已恢复为默认值。</translation>
    </message>
    <message>
        <source>Il progetto è stato modificato.</source>
        <translation>项目已被修改。</translation>
    </message>
    <message>
        <source>Piano comandi</source>
        <translation>命令平面</translation>
    </message>
    <message>
        <source>Il passo non ammette il motore maglia.</source>
        <translation>该步骤不允许线圈电机。</translation>
    </message>
    <message>
        <source>L&apos;alimentatore %1 non è in lavoro su questo passo.</source>
        <translation>送纱器 %1 在此步骤中未工作。</translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso al passo %1.</source>
        <translation>步骤 %1 不允许平台命令。</translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso su questa macchina.</source>
        <translation>此机器不允许平台命令。</translation>
    </message>
    <message>
        <source>Le camme 7 e 9 si sovrappongono al passo %1.</source>
        <translation>三角 7 和 9 在步骤 %1 重叠。</translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso al passo %1.</source>
        <translation>步骤 %1 不允许 PlatoMot 命令。</translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso su questa macchina.</source>
        <translation>此机器不允许 PlatoMot 命令。</translation>
    </message>
    <message>
        <source>Il comando di arresto deve seguire il primo arresto.</source>
        <translation>停止命令必须在第一次停止之后。</translation>
    </message>
    <message>
        <source>Comando non ammesso.</source>
        <translation>不允许的命令。</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Elemento troppo corto: almeno %1 passi.</source>
        <translation>元素太短：至少 %1 步。</translation>
    </message>
    <message>
        <source>Elementi troppo vicini: distanza minima %1 passi.</source>
        <translation>元素太近：最小间距 %1 步。</translation>
    </message>
    <message>
        <source>Gli elementi dello schema non possono sovrapporsi.</source>
        <translation>方案中的元素不能重叠。</translation>
    </message>
    <message>
        <source>Schema non valido.</source>
        <translation>方案无效。</translation>
    </message>
    <message>
        <source>Scheletro</source>
        <translation>骨架</translation>
    </message>
    <message>
        <source>Spazio insufficiente tra gli elementi: almeno %1 passi.</source>
        <translation>元素之间空间不足：至少 %1 步。</translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere allungato.</source>
        <translation>该元素不能加长。</translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere accorciato.</source>
        <translation>该元素不能缩短。</translation>
    </message>
    <message>
        <source>Servono almeno %1 passi liberi sopra l&apos;elemento.</source>
        <translation>元素上方至少需要 %1 个空闲步。</translation>
    </message>
    <message>
        <source>L&apos;elemento non può iniziare prima del passo %1.</source>
        <translation>该元素不能在步骤 %1 之前开始。</translation>
    </message>
    <message>
        <source>Scheletro non valido.</source>
        <translation>骨架无效。</translation>
    </message>
    <message>
        <source>Archivio progetti</source>
        <translation>项目档案</translation>
    </message>
    <message>
        <source>La cartella di archivio memorizzata non è tra le cartelle disponibili:
viene usata la prima cartella dell&apos;elenco.</source>
        <translation>已保存的档案文件夹不在可用文件夹中：
将使用列表中的第一个文件夹。</translation>
    </message>
    <message>
        <source>Archivio progetti.</source>
        <translation>项目档案。</translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non può essere importato:
%2</source>
        <translation>无法导入手动命令文件“%1”：
%2</translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non è stato salvato:
%2</source>
        <translation>手动命令文件“%1”未保存：
%2</translation>
    </message>
    <message>
        <source>Al posto di arrivo (ago %1, rango %2) c&apos;è già un comando, che non viene sostituito:
lo spostamento non è stato fatto.</source>
        <translation>目标位置（针 %1，行 %2）已有一个命令，该命令不会被替换：
未执行移动。</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri di controllo, di direzione del testo o di fine riga, che non sono ammessi.</source>
        <translation>名称包含控制字符、文本方向字符或换行字符，这些字符不允许使用。</translation>
    </message>
</context>
<context>
    <name>QProjectArchive</name>
    <message>
        <source>Impossibile estrarre l&apos;archivio del progetto: cartella mancante</source>
        <translation>无法解压项目归档：缺少文件夹</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Nome di file non valido nell&apos;archivio del progetto: %1</source>
        <translation>项目归档中的文件名无效：%1</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento: non viene sostituito</source>
        <translation>文件 %1 是链接：不会被替换</translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene %1 file e %2 byte, più di quanti se ne possano estrarre (al massimo %3 file e %4 byte)</source>
        <translation>项目归档包含 %1 个文件和 %2 字节，超过可提取的数量（最多 %3 个文件和 %4 字节）</translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene %2 file e %3 byte, più di quanti il progetto ne possa portare (al massimo %4 file e %5 byte)</source>
        <translation>归档文件夹 %1 包含 %2 个文件和 %3 字节，超过项目可携带的数量（最多 %4 个文件和 %5 字节）</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>无法读取文件 %1</translation>
    </message>
    <message>
        <source>è un collegamento, che non viene seguito</source>
        <translation>这是一个链接，不会被跟随</translation>
    </message>
    <message>
        <source>è una cartella: il progetto porta solo i file posti direttamente nella cartella archivio</source>
        <translation>这是一个文件夹：项目只携带直接位于归档文件夹中的文件</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>il nome contiene un carattere non ammesso (\ : * ? &quot; &lt; &gt; | o un carattere di controllo)</source>
        <translation>名称包含不允许的字符（\ : * ? &quot; &lt; &gt; | 或控制字符）</translation>
    </message>
    <message>
        <source>e altri %1 elementi</source>
        <translation>以及另外 %1 项</translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene elementi che il progetto non può portare con sé; spostali fuori dalla cartella o rinominali, poi salva di nuovo:
%2</source>
        <translation>归档文件夹 %1 包含项目无法携带的项目；请将它们移出该文件夹或重命名，然后重新保存：
%2</translation>
    </message>
    <message>
        <source>il nome è vuoto</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>il nome indica una cartella</source>
        <translation>该名称表示文件夹</translation>
    </message>
    <message>
        <source>il nome supera i 255 byte</source>
        <translation>名称超过 255 字节</translation>
    </message>
    <message>
        <source>il nome contiene il carattere «%1»</source>
        <translation>名称包含字符“%1”</translation>
    </message>
    <message>
        <source>il nome contiene un carattere di controllo (%1)</source>
        <translation>名称包含控制字符（%1）</translation>
    </message>
    <message>
        <source>il nome è un percorso</source>
        <translation>名称是一个路径</translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene file il cui nome non può essere dato a un file qui:
%1</source>
        <translation>项目归档中包含无法在此处用作文件名的文件：
%1</translation>
    </message>
    <message>
        <source>e altri %1 file</source>
        <translation>以及另外 %1 个文件</translation>
    </message>
    <message>
        <source>il file %1 è ripetuto</source>
        <translation>文件 %1 重复</translation>
    </message>
    <message>
        <source>il modulo %1 è ripetuto</source>
        <translation>模块 %1 重复</translation>
    </message>
    <message>
        <source>il modulo %1: %2</source>
        <translation>模块 %1：%2</translation>
    </message>
    <message>
        <source>La cartella archivio %1 è un collegamento, che non viene seguito: il progetto porta solo i file della sua cartella. Togli il collegamento, poi salva di nuovo.</source>
        <translation>归档文件夹 %1 是一个链接，不会被跟随：项目只携带其自身文件夹中的文件。请删除该链接，然后再次保存。</translation>
    </message>
    <message>
        <source>La cartella archivio %1 non è una cartella: il progetto porta solo i file della sua cartella. Togli quanto ne ha preso il posto, poi salva di nuovo.</source>
        <translation>归档文件夹 %1 不是文件夹：项目只携带其自身文件夹中的文件。请删除占据其位置的内容，然后再次保存。</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1: %2</source>
        <translation>无法读取归档文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1</source>
        <translation>无法读取归档文件夹 %1</translation>
    </message>
    <message>
        <source>Il file %1 esiste già nella cartella appena creata: non viene sostituito</source>
        <translation>文件 %1 已存在于刚创建的文件夹中：不会被替换</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>QProjectDoc</name>
    <message>
        <source>Nessuna cartella macchina: la cartella archivio del progetto non può essere creata</source>
        <translation>没有机器文件夹：无法创建项目的归档文件夹</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella archivio del progetto in %1</source>
        <translation>无法在 %1 中创建项目的归档文件夹</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1: %2</source>
        <translation>无法打开文件夹 %1：%2</translation>
    </message>
    <message>
        <source>La cartella archivio %1 è stata sostituita da un collegamento appena creata: il collegamento non viene seguito e l&apos;archivio del progetto resta nel file.</source>
        <translation>归档文件夹 %1 刚创建就被替换为链接：不会跟随该链接，项目的归档保留在文件中。</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellAli</name>
    <message>
        <source>Tipo VellAli sconosciuto: %1</source>
        <translation>未知的 VellAli 类型：%1</translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>没有要处理的项目</translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellKnit</name>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>没有要处理的项目</translation>
    </message>
</context>
</TS>
