<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="it_IT">
<context>
    <name>QDlgAssociaMgl</name>
    <message>
        <source>Associazione Moduli Maglia</source>
        <translation>线圈模块关联</translation>
    </message>
    <message>
        <source>(nessuno)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation>关联 %1</translation>
    </message>
    <message>
        <source>Nessuna associazione sugli step</source>
        <translation>步上没有关联</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgCmdAli</name>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>路</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>送纱器</translation>
    </message>
    <message>
        <source>Lavoro</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Valore iniziale</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>Valore finale</source>
        <translation>结束值</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Elaborazione - in lavoro alle cadute: %1; uscita alle cadute: %2</source>
        <translation>处理 - 工作于第 %1 路；退出于第 %2 路</translation>
    </message>
    <message>
        <source>Riga %1: valore non valido in &quot;%2&quot; (ammessi %3 .. %4)</source>
        <translation>第 %1 行：“%2”中的值无效（允许 %3 .. %4）</translation>
    </message>
</context>
<context>
    <name>QDlgCmdAliFree</name>
    <message>
        <source>Alimentatori (comandi liberi) - Tipo %1</source>
        <translation>送纱器（自由命令）- 类型 %1</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDevice</name>
    <message>
        <source>%1 - Ago %2 Rango %3</source>
        <translation>%1 - 针 %2 行 %3</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>侧</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Spostamento (aghi)</source>
        <translation>移动（针）</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceCamFree</name>
    <message>
        <source>Camma - Ago %1 Rango %2</source>
        <translation>三角 - 针 %1 行 %2</translation>
    </message>
    <message>
        <source>Funzione</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceFeeder</name>
    <message>
        <source>Numero</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>松弛</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGui</name>
    <message>
        <source>Guidafili</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>路</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>侧</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGuiFree</name>
    <message>
        <source>Guidafilo - Ago %1 Rango %2</source>
        <translation>导纱器 - 针 %1 行 %2</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>侧</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMpp</name>
    <message>
        <source>Entrata</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Tipo quota</source>
        <translation>位置类型</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMppFree</name>
    <message>
        <source>Motore Maglia - Ago %1 Rango %2</source>
        <translation>线圈电机 - 针 %1 行 %2</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Lato (1 entrata, 0 uscita)</source>
        <translation>侧（1 进入，0 退出）</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceOil</name>
    <message>
        <source>Olio</source>
        <translation>加油</translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Intervallo (step)</source>
        <translation>间隔（步）</translation>
    </message>
    <message>
        <source>Attivo</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceStep</name>
    <message>
        <source>%1 - Step %2</source>
        <translation>%1 - 步 %2</translation>
    </message>
    <message>
        <source>Valore in uso</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Primo valore</source>
        <translation>第一个值</translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation>第二个值</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceVel</name>
    <message>
        <source>Velocità - Step %1</source>
        <translation>速度 - 步 %1</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>QDlgCmdFreeGuiInsert</name>
    <message>
        <source>Inserisci Guidafilo - Ago %1 Rango %2</source>
        <translation>插入导纱器 - 针 %1 行 %2</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>侧</translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation>夹线器</translation>
    </message>
    <message>
        <source>Tipo alimentatore</source>
        <translation>送纱器类型</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>送纱器</translation>
    </message>
    <message>
        <source>Porta qui</source>
        <translation>移到此处</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Seguente</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Guidafilo %1 (valore %2) - Ago %3 Rango %4</source>
        <translation>导纱器 %1（值 %2）- 针 %3 行 %4</translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedGui</name>
    <message>
        <source>Collegato al guidafili %1</source>
        <translation>链接到导纱器 %1</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation>第二个值</translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedPinze</name>
    <message>
        <source>Pinza del guidafili %1</source>
        <translation>导纱器 %1 的夹线器</translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMgl</name>
    <message>
        <source>Motore Maglia - Step %1</source>
        <translation>线圈电机 - 步 %1</translation>
    </message>
    <message>
        <source>Progetto protetto: quote in sola lettura</source>
        <translation>项目受保护：位置为只读</translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <source>Quota finale</source>
        <translation>结束位置</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMglFree</name>
    <message>
        <source>Motore Maglia (comandi liberi) - Step %1</source>
        <translation>线圈电机（自由命令）- 步 %1</translation>
    </message>
</context>
<context>
    <name>QDlgDettagli</name>
    <message>
        <source>Dettagli configurazione</source>
        <translation>配置详细信息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Nessuna configurazione selezionata.</source>
        <translation>未选择配置。</translation>
    </message>
    <message>
        <source>Cadute: %1</source>
        <translation>路数：%1</translation>
    </message>
    <message>
        <source>Cadute variabili</source>
        <translation>可变路数</translation>
    </message>
    <message>
        <source>Finezza %1</source>
        <translation>针距 %1</translation>
    </message>
    <message>
        <source>    Diametro %1: aghi %2</source>
        <translation>    直径 %1：%2 针</translation>
    </message>
</context>
<context>
    <name>QDlgExport</name>
    <message>
        <source>Esporta immagine</source>
        <translation>导出图像</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Cartella di destinazione:</source>
        <translation>目标文件夹：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cartella di destinazione</source>
        <translation>目标文件夹</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdListGui</name>
    <message>
        <source>Comandi guidafili</source>
        <translation>导纱器命令</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdReport</name>
    <message>
        <source>Report comandi manuali</source>
        <translation>手动命令报告</translation>
    </message>
    <message>
        <source>Inserito</source>
        <translation>已插入</translation>
    </message>
    <message>
        <source>Spostato</source>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Tipo %1</source>
        <translation>类型 %1</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <translation>装置</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Rango</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>针</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Nessun progetto.</source>
        <translation>没有项目。</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>送纱器</translation>
    </message>
    <message>
        <source>Striscia</source>
        <translation>条带</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Nessun comando modificato in Modalità Comandi Liberi.</source>
        <translation>自由命令模式下没有修改的命令。</translation>
    </message>
    <message>
        <source>Comandi modificati in Modalità Comandi Liberi: %1</source>
        <translation>在自由命令模式下修改的命令：%1</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Riporta il comando automatico dei comandi spostati, modificati o cancellati selezionati</source>
        <translation>恢复所选已移动、已修改或已删除命令的自动命令</translation>
    </message>
    <message>
        <source>manca il comando automatico sostituito</source>
        <translation>缺少被替换的自动命令</translation>
    </message>
    <message>
        <source>nessun comando automatico corrispondente nella nuova posizione</source>
        <translation>新位置没有对应的自动命令</translation>
    </message>
    <message>
        <source>dispositivo non usato con il nuovo diametro</source>
        <translation>新直径不使用该装置</translation>
    </message>
    <message>
        <source>su ranghi cancellati</source>
        <translation>位于已删除的行上</translation>
    </message>
    <message>
        <source>modifica sconosciuta</source>
        <translation>未知修改</translation>
    </message>
    <message>
        <source>Calza</source>
        <translation>袜子</translation>
    </message>
    <message>
        <source>Non riportato: %1</source>
        <translation>未转移：%1</translation>
    </message>
    <message>
        <source>collegato a un comando su ranghi cancellati</source>
        <translation>关联的命令位于已删除的行上</translation>
    </message>
    <message>
        <source>oltre la fine del disegno</source>
        <translation>超出图案末尾</translation>
    </message>
    <message>
        <source>il suo passo nel nuovo disegno ha già un&apos;altra modifica</source>
        <translation>其在新图案中的步已有另一处修改</translation>
    </message>
    <message>
        <source>su passi che il nuovo disegno non ha più</source>
        <translation>位于新图案已不再有的步上</translation>
    </message>
    <message>
        <source>Associazione moduli</source>
        <translation>模块关联</translation>
    </message>
    <message>
        <source>passo %1</source>
        <translation>步骤 %1</translation>
    </message>
    <message>
        <source>passo %1, rango %2, ago %3</source>
        <translation>步骤 %1，行 %2，针 %3</translation>
    </message>
    <message>
        <source>Non ripristinato: %1 %2 (%3, %4): %5.</source>
        <translation>未恢复：%1 %2（%3，%4）：%5。</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdVerify</name>
    <message>
        <source>Verifica comandi manuali</source>
        <translation>手动命令检查</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Nessun progetto da verificare.</source>
        <translation>没有要检查的项目。</translation>
    </message>
    <message>
        <source>Il progetto non contiene comandi manuali.</source>
        <translation>该项目不含手动命令。</translation>
    </message>
    <message>
        <source>Il piano comandi manuale non e&apos; stato creato.</source>
        <translation>尚未创建手动命令平面。</translation>
    </message>
    <message>
        <source>I comandi manuali non sono allineati all&apos;ultima elaborazione del progetto.</source>
        <translation>手动命令与项目的最近一次处理不一致。</translation>
    </message>
    <message>
        <source>Il progetto non e&apos; elaborato.</source>
        <translation>该项目尚未处理。</translation>
    </message>
    <message>
        <source>Comandi manuali corretti.</source>
        <translation>手动命令正确。</translation>
    </message>
</context>
<context>
    <name>QDlgFreeColor</name>
    <message>
        <source>Associazione step</source>
        <translation>步关联</translation>
    </message>
    <message>
        <source>Associazione degli step selezionati</source>
        <translation>所选步的关联</translation>
    </message>
    <message>
        <source>Nessuna associazione</source>
        <translation>无关联</translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation>关联 %1</translation>
    </message>
    <message>
        <source>Nuova associazione (%1)</source>
        <translation>新关联（%1）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocExport</name>
    <message>
        <source>Esporta passi</source>
        <translation>导出步骤</translation>
    </message>
    <message>
        <source>Passi del progetto: %1</source>
        <translation>项目步数：%1</translation>
    </message>
    <message>
        <source>Dal passo</source>
        <translation>从步</translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备忘</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocImport</name>
    <message>
        <source>Importa passi</source>
        <translation>导入步骤</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Passi nel file: %1 - Passi del progetto: %2</source>
        <translation>文件中的步数：%1 - 项目步数：%2</translation>
    </message>
    <message>
        <source>Al passo del progetto</source>
        <translation>到项目步</translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Solo le cadute (nessuna: tutto, passi e strisce compresi)</source>
        <translation>仅这些路（无：全部，包括步和条带）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgGuiAssoc</name>
    <message>
        <source>Associazione guidafili</source>
        <translation>导纱器关联</translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta (progetto bloccato, sola lettura):</source>
        <translation>每路的导纱器和夹子（项目已锁定，只读）：</translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta:</source>
        <translation>每路的导纱器和夹子：</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>导纱器 %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Pinza 1</source>
        <translation>夹子 1</translation>
    </message>
    <message>
        <source>Pinza 2</source>
        <translation>夹子 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgGuiMap</name>
    <message>
        <source>Mappa guidafili</source>
        <translation>导纱器映射</translation>
    </message>
    <message>
        <source>Guidafili sui pannelli di ogni caduta durante carico e scarico:</source>
        <translation>起头和落布时每路面板上的导纱器：</translation>
    </message>
    <message>
        <source>Carico pannello 1</source>
        <translation>起头 面板 1</translation>
    </message>
    <message>
        <source>Carico pannello 2</source>
        <translation>起头 面板 2</translation>
    </message>
    <message>
        <source>Scarico pannello 1</source>
        <translation>落布 面板 1</translation>
    </message>
    <message>
        <source>Scarico pannello 2</source>
        <translation>落布 面板 2</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>导纱器 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgMaglia</name>
    <message>
        <source>Piano maglia</source>
        <translation>线圈平面</translation>
    </message>
    <message>
        <source>Il piano maglia non è ancora elaborato.</source>
        <translation>线圈平面尚未处理。</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QDlgMglScarico</name>
    <message>
        <source>Scarico maglia</source>
        <translation>线圈落布</translation>
    </message>
    <message>
        <source>Passi di scarico:</source>
        <translation>落布步数：</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>Caduta di scarico:</source>
        <translation>落布路数：</translation>
    </message>
    <message>
        <source>Ranghi di scarico:</source>
        <translation>落布行数：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgModRangeGui</name>
    <message>
        <source>Modifica Range Guidafili</source>
        <translation>修改导纱器范围</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>Dallo step</source>
        <translation>从步</translation>
    </message>
    <message>
        <source>Allo step</source>
        <translation>到步</translation>
    </message>
    <message>
        <source>Nuovo valore</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Lo step iniziale segue quello finale</source>
        <translation>起始步在结束步之后</translation>
    </message>
</context>
<context>
    <name>QDlgModuleBrowser</name>
    <message>
        <source>Gestione pat</source>
        <translation>PAT 管理</translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>线圈 PAT 管理</translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation>模块管理</translation>
    </message>
    <message>
        <source>Colori del disegno e moduli associati</source>
        <translation>图案颜色及其关联模块</translation>
    </message>
    <message>
        <source>Associa modulo al colore</source>
        <translation>将模块关联到颜色</translation>
    </message>
    <message>
        <source>Togli modulo</source>
        <translation>移除模块</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Importa come immagine</source>
        <translation>作为图像导入</translation>
    </message>
    <message>
        <source>Sostituisci zone</source>
        <translation>替换区域</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Eliminare il file %1 ?</source>
        <translation>删除文件 %1？</translation>
    </message>
    <message>
        <source>Il file %1 non si può eliminare</source>
        <translation>无法删除文件 %1</translation>
    </message>
    <message>
        <source>%1 aghi x %2 ranghi</source>
        <translation>%1 针 x %2 行</translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation>不是图像</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>QDlgModuleManage</name>
    <message>
        <source>Modulo: %1</source>
        <translation>模块：%1</translation>
    </message>
    <message>
        <source>Specchia orizzontale</source>
        <translation>水平镜像</translation>
    </message>
    <message>
        <source>Specchia verticale</source>
        <translation>垂直镜像</translation>
    </message>
    <message>
        <source>Ruota 90°</source>
        <translation>旋转 90°</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation>尺寸：%1 x %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>模块 %1 未保存：%2</translation>
    </message>
</context>
<context>
    <name>QDlgModuleMglManage</name>
    <message>
        <source>PAT maglia: %1</source>
        <translation>线圈 PAT：%1</translation>
    </message>
    <message>
        <source>Aghi:</source>
        <translation>针数：</translation>
    </message>
    <message>
        <source>Ranghi:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Punto:</source>
        <translation>针法：</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Maglia</source>
        <translation>成圈</translation>
    </message>
    <message>
        <source>Ritenuta</source>
        <translation>集圈</translation>
    </message>
    <message>
        <source>Flottante</source>
        <translation>浮线</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>模块 %1 未保存：%2</translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation>无法打开模块 %1：%2</translation>
    </message>
    <message>
        <source>Il modulo %1 misura %2 x %3: l&apos;editor apre moduli fino a %4 x %4</source>
        <translation>模块 %1 的尺寸为 %2 x %3：编辑器只能打开不超过 %4 x %4 的模块</translation>
    </message>
</context>
<context>
    <name>QDlgNewName</name>
    <message>
        <source>Nome:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniFile</name>
    <message>
        <source>Orvando - Avvio</source>
        <translation>Orvando - 启动</translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Ultimo Progetto</source>
        <translation>上一个项目</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Importa Progetto</source>
        <translation>导入项目</translation>
    </message>
    <message>
        <source>Concatena Progetti</source>
        <translation>串联项目</translation>
    </message>
    <message>
        <source>File Recenti</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Crea un nuovo progetto</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <source>Apre l&apos;ultimo progetto usato</source>
        <translation>打开最近使用的项目</translation>
    </message>
    <message>
        <source>Apre un progetto dall&apos;archivio</source>
        <translation>从档案中打开项目</translation>
    </message>
    <message>
        <source>Importa un progetto da un&apos;altra cartella</source>
        <translation>从其他文件夹导入项目</translation>
    </message>
    <message>
        <source>Concatena progetti dell&apos;archivio</source>
        <translation>串联档案中的项目</translation>
    </message>
    <message>
        <source>Elenco dei progetti usati di recente</source>
        <translation>最近使用的项目列表</translation>
    </message>
    <message>
        <source>Chiude Orvando</source>
        <translation>关闭 Orvando</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniMod</name>
    <message>
        <source>Gestione moduli</source>
        <translation>模块管理</translation>
    </message>
    <message>
        <source>Apri gestione moduli</source>
        <translation>打开模块管理</translation>
    </message>
    <message>
        <source>Importa modulo</source>
        <translation>导入模块</translation>
    </message>
    <message>
        <source>Salva selezione come modulo</source>
        <translation>将所选区域保存为模块</translation>
    </message>
    <message>
        <source>Selezionare prima un rettangolo del disegno</source>
        <translation>请先选择图案中的一个矩形</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniPat</name>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>线圈 PAT 管理</translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation>PAT 管理</translation>
    </message>
    <message>
        <source>Pattern di maglia del progetto</source>
        <translation>项目的线圈图样</translation>
    </message>
    <message>
        <source>Pattern cilindro del progetto</source>
        <translation>项目的针筒图样</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgProgressBarInfo</name>
    <message>
        <source>Chiudi</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Programma codificato</source>
        <translation>程序已编码</translation>
    </message>
    <message>
        <source>Codifica fallita</source>
        <translation>编码失败</translation>
    </message>
    <message>
        <source>Nessuna risposta dal processo di codifica: tempo scaduto</source>
        <translation>编码进程无响应：超时</translation>
    </message>
    <message>
        <source>Codifica fallita: dati del progetto non validi</source>
        <translation>编码失败：项目数据无效</translation>
    </message>
    <message>
        <source>Codifica fallita: ambiente macchina non valido</source>
        <translation>编码失败：机器环境无效</translation>
    </message>
    <message>
        <source>Codifica interrotta per errore</source>
        <translation>编码因错误中断</translation>
    </message>
    <message>
        <source>Messaggio %1</source>
        <translation>消息 %1</translation>
    </message>
    <message>
        <source>Elaborazione del progetto</source>
        <translation>项目处理</translation>
    </message>
    <message>
        <source>Piano maglia costruito</source>
        <translation>线圈平面已生成</translation>
    </message>
    <message>
        <source>Piano guidafili costruito</source>
        <translation>导纱器平面已生成</translation>
    </message>
    <message>
        <source>Comandi macchina elaborati</source>
        <translation>机器命令已处理</translation>
    </message>
    <message>
        <source>Elaborazione completata</source>
        <translation>处理完成</translation>
    </message>
    <message>
        <source>Regole dei moduli verificate</source>
        <translation>模块规则已检查</translation>
    </message>
    <message>
        <source>Comandi VellKnit elaborati</source>
        <translation>VellKnit 命令已处理</translation>
    </message>
    <message>
        <source>Comandi VellMap e VellShape elaborati</source>
        <translation>VellMap 和 VellShape 命令已处理</translation>
    </message>
    <message>
        <source>Preparazione della codifica</source>
        <translation>正在准备编码</translation>
    </message>
    <message>
        <source>Progetto pronto per la codifica</source>
        <translation>项目已可编码</translation>
    </message>
    <message>
        <source>Piano maglia del modo comandi liberi costruito</source>
        <translation>自由命令模式的线圈平面已生成</translation>
    </message>
    <message>
        <source>Piano comandi del modo comandi liberi confermato</source>
        <translation>自由命令模式的命令平面已确认</translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessun progetto</source>
        <translation>处理失败：没有项目</translation>
    </message>
    <message>
        <source>Elaborazione fallita: il catalogo dei comandi della macchina è vuoto</source>
        <translation>处理失败：机器的命令目录为空</translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha guidafilo</source>
        <translation>处理失败：某个颜色没有导纱器</translation>
    </message>
    <message>
        <source>Elaborazione fallita: le cadute non dividono il disegno</source>
        <translation>处理失败：路数不能整除图案</translation>
    </message>
    <message>
        <source>Funzione non disponibile in questa versione</source>
        <translation>此版本不提供该功能</translation>
    </message>
    <message>
        <source>Elaborazione fallita: disegno vuoto o di larghezza diversa dagli aghi</source>
        <translation>处理失败：图案为空或宽度与针数不同</translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessuna macchina</source>
        <translation>处理失败：没有机器</translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha modulo maglia</source>
        <translation>处理失败：某个颜色没有线圈模块</translation>
    </message>
    <message>
        <source>Elaborazione fallita: alimentatore Vell non montato</source>
        <translation>处理失败：未安装 Vell 送纱器</translation>
    </message>
    <message>
        <source>Il progetto non è elaborato</source>
        <translation>项目尚未处理</translation>
    </message>
    <message>
        <source>Dati elaborati non coerenti con il disegno</source>
        <translation>处理数据与图案不一致</translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation>项目不处于自由命令模式</translation>
    </message>
    <message>
        <source>Codifica del progetto</source>
        <translation>项目编码</translation>
    </message>
    <message>
        <source>Piani codificati</source>
        <translation>平面已编码</translation>
    </message>
    <message>
        <source>Comandi codificati</source>
        <translation>命令已编码</translation>
    </message>
    <message>
        <source>Programma pronto per il processo server</source>
        <translation>程序已可交给服务器进程</translation>
    </message>
    <message>
        <source>Codifica: progetto non elaborato</source>
        <translation>编码：项目尚未处理</translation>
    </message>
    <message>
        <source>Codifica: comando fuori dal programma</source>
        <translation>编码：命令超出程序范围</translation>
    </message>
    <message>
        <source>Codifica: impossibile scrivere il programma</source>
        <translation>编码：无法写入程序</translation>
    </message>
    <message>
        <source>Codifica: cartella macchina mancante</source>
        <translation>编码：缺少机器文件夹</translation>
    </message>
    <message>
        <source>Codifica: dimensioni o nome del progetto non validi</source>
        <translation>编码：项目尺寸或名称无效</translation>
    </message>
    <message>
        <source>Lettura dell&apos;acquisizione SCS</source>
        <translation>读取 SCS 采集数据</translation>
    </message>
    <message>
        <source>I dati dell&apos;acquisizione non corrispondono alle zone SCS del progetto</source>
        <translation>采集数据与项目的 SCS 区域不符</translation>
    </message>
    <message>
        <source>Conversione dell&apos;acquisizione SCS non riuscita</source>
        <translation>SCS 采集数据转换失败</translation>
    </message>
    <message>
        <source>Importazione annullata: le zone SCS del progetto non sono cambiate</source>
        <translation>导入已取消：项目的 SCS 区域未改变</translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowser</name>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation>选择源项目</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File non leggibile o danneggiato</source>
        <translation>文件无法读取或已损坏</translation>
    </message>
    <message>
        <source>Progetto di un&apos;altra macchina (%1)</source>
        <translation>另一台机器的项目（%1）</translation>
    </message>
    <message>
        <source>%1
Finezza %2, diametro %3, aghi %4
Ranghi %5</source>
        <translation>%1
针距 %2，直径 %3，针数 %4
行数 %5</translation>
    </message>
</context>
<context>
    <name>QDlgProjectMemo</name>
    <message>
        <source>Memo progetto %1</source>
        <translation>项目备忘 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgReport</name>
    <message>
        <source>Report progetto</source>
        <translation>项目报告</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation>项目：%1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Macchina: %1</source>
        <translation>机器：%1</translation>
    </message>
    <message>
        <source>Configurazione: %1</source>
        <translation>配置：%1</translation>
    </message>
    <message>
        <source>Finezza: %1   Diametro: %2   Aghi: %3</source>
        <translation>针距：%1   直径：%2   针数：%3</translation>
    </message>
    <message>
        <source>Disegno: %1 x %2</source>
        <translation>图案：%1 x %2</translation>
    </message>
    <message>
        <source>Revisione: %1</source>
        <translation>修订：%1</translation>
    </message>
    <message>
        <source>Elaborato: %1</source>
        <translation>已处理：%1</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Piano comandi confermato: %1</source>
        <translation>命令平面已确认：%1</translation>
    </message>
    <message>
        <source>Modalità protetta: %1</source>
        <translation>保护模式：%1</translation>
    </message>
    <message>
        <source>Piano comandi libero: %1</source>
        <translation>自由命令平面：%1</translation>
    </message>
    <message>
        <source>SCS: %1</source>
        <translation>SCS：%1</translation>
    </message>
    <message>
        <source>controllo taglia</source>
        <translation>尺码控制</translation>
    </message>
    <message>
        <source>attivo</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>non attivo</source>
        <translation>未启用</translation>
    </message>
</context>
<context>
    <name>QDlgRepositoryBrowser</name>
    <message>
        <source>Importa comandi manuali</source>
        <translation>导入手动命令</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>档案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation>文件夹：%1</translation>
    </message>
</context>
<context>
    <name>QDlgSaveAs</name>
    <message>
        <source>Salva con nome</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>Nuovo nome:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgSchemeSelection</name>
    <message>
        <source>Nuovo elemento schema</source>
        <translation>新建方案元素</translation>
    </message>
    <message>
        <source>Modifica elemento schema</source>
        <translation>修改方案元素</translation>
    </message>
    <message>
        <source>Organizzazione delle cadute:</source>
        <translation>路数组织：</translation>
    </message>
    <message>
        <source> (toglie l&apos;elemento)</source>
        <translation>（移除该元素）</translation>
    </message>
    <message>
        <source>Opzione elemento</source>
        <translation>元素选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>QDlgScsImport</name>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation>SCS 导入采集数据</translation>
    </message>
    <message>
        <source>Da dove importare l&apos;acquisizione SCS del progetto?</source>
        <translation>从何处导入项目的 SCS 采集数据？</translation>
    </message>
    <message>
        <source>Da chiavetta USB</source>
        <translation>从 U 盘</translation>
    </message>
    <message>
        <source>Dalla macchina</source>
        <translation>从机器</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgScsZone</name>
    <message>
        <source>Zona SCS</source>
        <translation>SCS 区域</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Cadute abilitate</source>
        <translation>启用的路数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>alimentatore %1</source>
        <translation>喂纱器 %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source> (non disponibile per SCS)</source>
        <translation>（SCS 不可用）</translation>
    </message>
    <message>
        <source>: nessun alimentatore la controlla</source>
        <translation>：没有喂纱器控制它</translation>
    </message>
</context>
<context>
    <name>QDlgSelUsb</name>
    <message>
        <source>Dispositivo Usb</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>Scegliere il dispositivo Usb:</source>
        <translation>选择 USB 设备：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgSetupAcc</name>
    <message>
        <source>Setup accessori</source>
        <translation>附件设置</translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta:</source>
        <translation>每路安装的附件：</translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta (sola lettura):</source>
        <translation>每路安装的附件（只读）：</translation>
    </message>
    <message>
        <source>SCS</source>
        <translation>SCS</translation>
    </message>
    <message>
        <source>Vell Map</source>
        <translation>Vell Map</translation>
    </message>
    <message>
        <source>Ultrasuoni</source>
        <translation>超声波</translation>
    </message>
    <message>
        <source>Vell Shape</source>
        <translation>Vell Shape</translation>
    </message>
    <message>
        <source>Elastico</source>
        <translation>弹力线</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgSkelSelection</name>
    <message>
        <source>Elemento scheletro</source>
        <translation>骨架元素</translation>
    </message>
    <message>
        <source>Elemento:</source>
        <translation>元素：</translation>
    </message>
    <message>
        <source>Uncini</source>
        <translation>钩针</translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation>钩针双重装载</translation>
    </message>
    <message>
        <source>Guidafilo uncini</source>
        <translation>钩针导纱器</translation>
    </message>
    <message>
        <source>Rientro parziale uncini, ritardo in giri:</source>
        <translation>钩针部分退回，延迟圈数：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>QDlgVellAlimData</name>
    <message>
        <source>Assegna colori VellShape</source>
        <translation>分配 VellShape 颜色</translation>
    </message>
    <message>
        <source>Assegna colori VellMap</source>
        <translation>分配 VellMap 颜色</translation>
    </message>
</context>
<context>
    <name>QDlgVellGradients</name>
    <message>
        <source>Sfumature di simulazione dei colori del piano</source>
        <translation>平面颜色的模拟渐变</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Neutro</source>
        <translation>中性</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QDlgVellKnitData</name>
    <message>
        <source>Assegna colori VellKnit</source>
        <translation>分配 VellKnit 颜色</translation>
    </message>
</context>
<context>
    <name>QDlgWatchSelect</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QFreeCmdRestore</name>
    <message>
        <source>Alimentatore %1</source>
        <translation>送纱器 %1</translation>
    </message>
    <message>
        <source>Punto motore</source>
        <translation>电机点</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>导纱器</translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation>夹线器</translation>
    </message>
    <message>
        <source>Punto %1</source>
        <translation>点 %1</translation>
    </message>
    <message>
        <source>Ripristino: %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6, dove il comando non c&apos;è più.</source>
        <translation>恢复：%1（针 %2，行 %3）不再将针 %5、行 %6 指定为%4，该处的命令已不存在。</translation>
    </message>
    <message>
        <source>Ripristino: il guidafilo %1 (ago %2, rango %3) non torna: sulla caduta %4 i guidafili %1 usano ora un&apos;altra pinza o un altro alimentatore.</source>
        <translation>恢复：导纱器 %1（针 %2，行 %3）未恢复：第 %4 路上的导纱器 %1 现在使用其他夹线器或其他送纱器。</translation>
    </message>
    <message>
        <source>il posto a cui torna (ago %1, rango %2) è occupato da un altro comando</source>
        <translation>其返回的位置（针 %1，行 %2）已被另一个命令占用</translation>
    </message>
    <message>
        <source>il comando al suo posto non è quello modificato lì</source>
        <translation>其位置上的命令不是在该处修改的那个命令</translation>
    </message>
    <message>
        <source>al suo passo c&apos;è un altro comando</source>
        <translation>其所在步骤已有另一个命令</translation>
    </message>
    <message>
        <source>il comando non è più al suo posto</source>
        <translation>该命令已不在其位置</translation>
    </message>
    <message>
        <source>manca il comando automatico registrato</source>
        <translation>缺少已记录的自动命令</translation>
    </message>
</context>
<context>
    <name>QModuleManage</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation>文件 %1 已存在：是否替换？</translation>
    </message>
    <message>
        <source>Nuovo PAT maglia</source>
        <translation>新建线圈 PAT</translation>
    </message>
    <message>
        <source>Nome del nuovo pattern di maglia</source>
        <translation>新线圈图样的名称</translation>
    </message>
    <message>
        <source>Nome non valido: %1</source>
        <translation type="vanished">名称无效：%1</translation>
    </message>
    <message>
        <source>Nuovo pat</source>
        <translation>新建 PAT</translation>
    </message>
    <message>
        <source>Nome del nuovo pattern cilindro</source>
        <translation>新针筒图样的名称</translation>
    </message>
    <message>
        <source>PAT maglia (*.mmg)</source>
        <translation>线圈 PAT (*.mmg)</translation>
    </message>
    <message>
        <source>Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</source>
        <translation>图像 (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>%1 non è un PAT maglia: %2</source>
        <translation>%1 不是线圈 PAT：%2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>模块 %1 未保存：%2</translation>
    </message>
    <message>
        <source>%1 non è un&apos;immagine</source>
        <translation>%1 不是图像</translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, e non può superare i 255 byte.</source>
        <translation type="vanished">名称无效：%1
模块名称不能以点开头，不能包含 .. 或 / \ : * ? &quot; &lt; &gt; | 中的任何字符或控制字符，且不能超过 255 字节。</translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, di direzione del testo o di fine riga, e non può superare i 255 byte.</source>
        <translation>名称无效：%1
模块名称不能以点开头，不能包含 .. 或 / \ : * ? &quot; &lt; &gt; | 中的任何字符，也不能包含控制字符、文本方向字符或换行字符，且不能超过 255 字节。</translation>
    </message>
</context>
<context>
    <name>QWgtCmdPointInfo</name>
    <message>
        <source>Comando %1</source>
        <translation>命令 %1</translation>
    </message>
    <message>
        <source>Automatico</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Modo libero</source>
        <translation>自由模式</translation>
    </message>
    <message>
        <source>Ago %1 - Rango %2</source>
        <translation>针 %1 - 行 %2</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>Numero %1 - Valore %2 - Lato %3</source>
        <translation>编号 %1 - 值 %2 - 侧 %3</translation>
    </message>
    <message>
        <source>Secondo valore %1</source>
        <translation>第二个值 %1</translation>
    </message>
    <message>
        <source>Collegato a: %1</source>
        <translation>链接到：%1</translation>
    </message>
    <message>
        <source>Pinza apertura: %1</source>
        <translation>夹线器打开：%1</translation>
    </message>
    <message>
        <source>Pinza chiusura: %1</source>
        <translation>夹线器关闭：%1</translation>
    </message>
    <message>
        <source>Uscita alimentatore: %1</source>
        <translation>送纱器退出：%1</translation>
    </message>
</context>
<context>
    <name>QWgtDebugInfo</name>
    <message>
        <source>Debug Info</source>
        <translation>调试信息</translation>
    </message>
    <message>
        <source>Nessun progetto</source>
        <translation>无项目</translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation>项目：%1</translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation>尺寸：%1 x %2</translation>
    </message>
    <message>
        <source>Linee elaborate: %1</source>
        <translation>已处理行数：%1</translation>
    </message>
    <message>
        <source>Stato: 0x%1  Modo: 0x%2</source>
        <translation>状态：0x%1  模式：0x%2</translation>
    </message>
    <message>
        <source>Timbro comandi: %1</source>
        <translation>命令标记：%1</translation>
    </message>
    <message>
        <source>SCS: flag 0x%1, linee per cluster %2</source>
        <translation>SCS：标志 0x%1，每簇行数 %2</translation>
    </message>
    <message>
        <source>Zona %1: cluster %2 - %3</source>
        <translation>区域 %1：簇 %2 - %3</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapBase</name>
    <message>
        <source>Caduta %1  GF %2</source>
        <translation>路 %1  导纱器 %2</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapCar</name>
    <message>
        <source>Guidafili del carico</source>
        <translation>上纱导纱器</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapMod</name>
    <message>
        <source>Colore %1</source>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <source>Colore %1 - %2</source>
        <translation>颜色 %1 - %2</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapSca</name>
    <message>
        <source>Guidafili dello scarico</source>
        <translation>牵拉导纱器</translation>
    </message>
</context>
<context>
    <name>QWgtModuleAssColor</name>
    <message>
        <source>Modifica il modulo</source>
        <translation>编辑模块</translation>
    </message>
    <message>
        <source>Copia il modulo</source>
        <translation>复制模块</translation>
    </message>
    <message>
        <source>Associa il modulo copiato</source>
        <translation>关联已复制的模块</translation>
    </message>
    <message>
        <source>Sostituisce questo modulo in tutti i colori che lo usano</source>
        <translation>在所有使用此模块的颜色中替换它</translation>
    </message>
    <message>
        <source>%1: %2 x %3</source>
        <translation>%1：%2 x %3</translation>
    </message>
    <message>
        <source>Nessun modulo</source>
        <translation>无模块</translation>
    </message>
    <message>
        <source>Colore %1: modulo %2</source>
        <translation>颜色 %1：模块 %2</translation>
    </message>
    <message>
        <source>Colore %1: nessun modulo</source>
        <translation>颜色 %1：无模块</translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation>%1（新模块）</translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation>无法写入模块 %1：%2</translation>
    </message>
</context>
<context>
    <name>QWgtModuleInfo</name>
    <message>
        <source>Colore %1: %2</source>
        <translation>颜色 %1：%2</translation>
    </message>
</context>
</TS>
