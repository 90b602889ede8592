<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="it_IT">
<context>
    <name>ProjectFileRules</name>
    <message>
        <source>Il file %1 è un link simbolico: un progetto non viene scritto attraverso un link.
Scegliere un altro nome.</source>
        <translation>文件 %1 是符号链接：项目不会通过链接写入。
请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>QArchiveTreeModel</name>
    <message>
        <source>Nome</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Data modifica</source>
        <translation>修改日期</translation>
    </message>
</context>
<context>
    <name>QBuildArtColourRow</name>
    <message>
        <source>Colore %1</source>
        <translation type="vanished">颜色 %1</translation>
    </message>
    <message>
        <source>- nessun modulo -</source>
        <translation type="vanished">- 无模块 -</translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation type="vanished">%1（新模块）</translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation type="vanished">无法写入模块 %1：%2</translation>
    </message>
</context>
<context>
    <name>QChildTitleClass</name>
    <message>
        <source>QChildTitle</source>
        <translation>QChildTitle</translation>
    </message>
    <message>
        <source>Piano Cilindro</source>
        <translation>针筒平面</translation>
    </message>
    <message>
        <source>VellKnit</source>
        <translation>VellKnit</translation>
    </message>
    <message>
        <source>VellMap</source>
        <translation>VellMap</translation>
    </message>
    <message>
        <source>VellShape</source>
        <translation>VellShape</translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation>线圈平面</translation>
    </message>
    <message>
        <source>Piano Guidafili</source>
        <translation>导纱器平面</translation>
    </message>
</context>
<context>
    <name>QCodedExport</name>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation>编码程序已保存到 
%1</translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation>USB 编码已保存到 
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>无法读取文件 %1</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="vanished">浏览</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation>文件写入错误</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>QCommandPanel</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>QCommandView</name>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modifica Range</source>
        <translation>修改范围</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>插入</translation>
    </message>
</context>
<context>
    <name>QDlgChangeDocSize</name>
    <message>
        <source>Modifica dimensioni disegno</source>
        <translation>修改图案尺寸</translation>
    </message>
    <message>
        <source>Dimensioni del disegno</source>
        <translation>图案尺寸</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute
e non inferiore alla metà dei ranghi disegno </source>
        <translation>行数必须
能被路数整除
且不少于图案行数的一半 </translation>
    </message>
    <message>
        <source>I comandi che hai inserito sul Piano Automatico saranno eliminati</source>
        <translation>您在自动平面上插入的命令将被删除</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>退出    </translation>
    </message>
</context>
<context>
    <name>QDlgColorAttribute</name>
    <message>
        <source>Blinking</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Colori disegno: attiva blinking</source>
        <translation>图案颜色：启用闪烁</translation>
    </message>
    <message>
        <source>Colore %1 - Blink  </source>
        <translation>颜色 %1 - 闪烁  </translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Proteggi</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Colori disegno: attiva protezione</source>
        <translation>图案颜色：启用保护</translation>
    </message>
    <message>
        <source>Deseleziona
Tutti</source>
        <translation>取消
全选</translation>
    </message>
    <message>
        <source>Seleziona
Tutti</source>
        <translation>全
选</translation>
    </message>
    <message>
        <source>Colore %1 - Proteggi  </source>
        <translation>颜色 %1 - 保护  </translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Colori disegno: attiva trasparenza</source>
        <translation>图案颜色：启用透明</translation>
    </message>
    <message>
        <source>Deleseziona
Tutti</source>
        <translation>取消
全选</translation>
    </message>
    <message>
        <source>Colore %1 - Trasparente  </source>
        <translation>颜色 %1 - 透明  </translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptChangeDim</name>
    <message>
        <source>Inserisci/Elimina Ranghi</source>
        <translation>插入/删除行</translation>
    </message>
    <message>
        <source>su</source>
        <translation>/</translation>
    </message>
    <message>
        <source>liberi</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Mantieni i colori del rango selezionato</source>
        <translation>保留所选行的颜色</translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute</source>
        <translation>行数必须
能被路数整除</translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>退出    </translation>
    </message>
    <message>
        <source>Prima di modificare i ranghi attiva la &quot;Modalità Protetta&quot; per non perdere i comandi che hai inserito sul Piano Comandi Automatico</source>
        <translation>修改行之前请启用“保护模式”，以免丢失您在自动命令平面上插入的命令</translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptCoordinate</name>
    <message>
        <source>Coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>路</translation>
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
        <source>Grado</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Nascondi</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptRuota</name>
    <message>
        <source>Ruota</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Ruotare con il mouse l&apos;area selezionata</source>
        <translation>用鼠标旋转所选区域</translation>
    </message>
    <message>
        <source>Ruota di 90°  in senso antiorario</source>
        <translation>逆时针旋转 90°</translation>
    </message>
    <message>
        <source>Ruota di 90° in senso orario       </source>
        <translation>顺时针旋转 90°       </translation>
    </message>
    <message>
        <source>Ruota di 180°                           </source>
        <translation>旋转 180°                           </translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>gradi</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
</context>
<context>
    <name>QDlgImport</name>
    <message>
        <source>Importa Disegno</source>
        <translation>导入图案</translation>
    </message>
    <message>
        <source>Da progetto
Orvando</source>
        <translation>来自 Orvando
项目</translation>
    </message>
    <message>
        <source>Da file
Bmp/Jpg
Dis/Tpx/Pat</source>
        <translation>来自文件
Bmp/Jpg
Dis/Tpx/Pat</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>QDlgImportColorsRemap</name>
    <message>
        <source>Importa Piano</source>
        <translation>导入平面</translation>
    </message>
    <message>
        <source>Riduzione Colori</source>
        <translation>减色</translation>
    </message>
    <message>
        <source>Sorgente</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Aghi     </source>
        <translation>针数     </translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Destinazione</source>
        <translation>目标</translation>
    </message>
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
        <source>Riduci a colori</source>
        <translation>减少到颜色数</translation>
    </message>
    <message>
        <source>Stessi colori</source>
        <translation>相同颜色</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Colore %1 → colore macchina %2</source>
        <translation>颜色 %1 → 机器颜色 %2</translation>
    </message>
    <message>
        <source>Importazione Disegno</source>
        <translation>图案导入</translation>
    </message>
    <message>
        <source>Numero Colori di riduzione non valido</source>
        <translation>减色数量无效</translation>
    </message>
    <message>
        <source>Riduzione colori fallita</source>
        <translation>减色失败</translation>
    </message>
</context>
<context>
    <name>QDlgImportFile</name>
    <message>
        <source>Apri disegno da file</source>
        <translation>从文件打开图案</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>查找位置：</translation>
    </message>
    <message>
        <source>Cerca: </source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>File non trovato</source>
        <translation>未找到文件</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>导入图案</translation>
    </message>
    <message>
        <source>Selezionare un progetto dalla lista</source>
        <translation>请从列表中选择一个项目</translation>
    </message>
    <message>
        <source>Selezionare un file dalla lista</source>
        <translation>请从列表中选择一个文件</translation>
    </message>
</context>
<context>
    <name>QDlgImportOption</name>
    <message>
        <source>Opzioni per l&apos;importazione</source>
        <translation>导入选项</translation>
    </message>
    <message>
        <source>Disegno sorgente</source>
        <translation>源图案</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Dimensioni utente</source>
        <translation>用户尺寸</translation>
    </message>
    <message>
        <source>Mantieni proporzioni</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>Dimensioni adattate</source>
        <translation>适配尺寸</translation>
    </message>
    <message>
        <source>Adatta aghi/ranghi</source>
        <translation>适配针数/行数</translation>
    </message>
    <message>
        <source>Adatta aghi</source>
        <translation>适配针数</translation>
    </message>
    <message>
        <source>Adatta ranghi</source>
        <translation>适配行数</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Dimensioni non valide: %1 aghi x %2 ranghi.
Aghi da 1 a %3, ranghi da 1 a %4, al massimo %5 punti.</source>
        <translation>尺寸无效：%1 针 x %2 行。
针数 1 至 %3，行数 1 至 %4，最多 %5 个点。</translation>
    </message>
</context>
<context>
    <name>QDlgImportPreview</name>
    <message>
        <source>Impossibile aprire il progetto %1:
%2</source>
        <translation>无法打开项目 %1：
%2</translation>
    </message>
    <message>
        <source>Anteprima importa disegno </source>
        <translation>导入图案预览 </translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>针距</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>路数</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Disegno </source>
        <translation>图案 </translation>
    </message>
    <message>
        <source>Area   </source>
        <translation>区域   </translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Il motore di disegno non accetta l&apos;immagine %1 (%2 x %3)</source>
        <translation>绘图引擎不接受图像 %1（%2 x %3）</translation>
    </message>
    <message>
        <source>Il disegno del progetto %1 non si può leggere</source>
        <translation>无法读取项目 %1 的图案</translation>
    </message>
    <message>
        <source>Nessun disegno da importare.</source>
        <translation>没有可导入的图案。</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>导入图案</translation>
    </message>
</context>
<context>
    <name>QDlgImportSelArea</name>
    <message>
        <source>Selezione area</source>
        <translation>区域选择</translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>针距</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>路数</translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation>椭圆区域选择</translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation>圆形区域选择</translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation>手绘选择</translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation>按颜色选择区域</translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation>按颜色选择多个区域</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
</context>
<context>
    <name>QDlgImportSelColor</name>
    <message>
        <source>Colori</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>QDlgLanguageChooserClass</name>
    <message>
        <source>Selezionare la lingua</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>American</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>QDlgNewProject</name>
    <message>
        <source>Dati Configurazione Macchina </source>
        <translation>机器配置数据 </translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Nome Progetto: max 8 caratteri per vedere
il nome completo sul display macchina !</source>
        <translation>项目名称：最多 8 个字符，
才能在机器显示屏上显示完整名称！</translation>
    </message>
    <message>
        <source>Nome progetto</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>路数</translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>针距</translation>
    </message>
    <message>
        <source>Diametro</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>Adatta i ranghi</source>
        <translation>调整行数</translation>
    </message>
    <message>
        <source>Setup accessori</source>
        <translation>附件设置</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>帮助 </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Setup Progetto</source>
        <translation>项目设置</translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <translation>%1%2%3</translation>
    </message>
    <message>
        <source>Per attivare il pulsante &apos;Setup accessori&apos;
è necessario compilare tutti i campi</source>
        <translation>要启用“附件设置”按钮，
必须填写所有字段</translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation>项目属性</translation>
    </message>
    <message>
        <source>Setup Progetto nuova taglia</source>
        <translation>新尺码项目设置</translation>
    </message>
    <message>
        <source>Incompatibilità aghi !</source>
        <translation>针数不兼容！</translation>
    </message>
</context>
<context>
    <name>QDlgOrvandoAboutClass</name>
    <message>
        <source>Modulo</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="vanished">产品</translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="vanished">关于...</translation>
    </message>
    <message>
        <source>ORVANDO Application</source>
        <translation type="vanished">ORVANDO 应用程序</translation>
    </message>
    <message>
        <source>Meno dettagli</source>
        <translation>较少详细信息</translation>
    </message>
    <message>
        <source>Più dettagli</source>
        <translation>更多详细信息</translation>
    </message>
    <message>
        <source>Prodotto</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Informazioni...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Applicazione ORVANDO</source>
        <translation>ORVANDO 应用程序</translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowserConc</name>
    <message>
        <source>Concatenamento progetti</source>
        <translation>项目串联</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="vanished">打开文件夹</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Il nome del concatenato &quot;%1&quot; non può essere il nome di un file.</source>
        <translation>串联名称“%1”不能用作文件名。</translation>
    </message>
    <message>
        <source>Codifica del concatenato non riuscita:
%1</source>
        <translation>串联编码失败：
%1</translation>
    </message>
    <message>
        <source>Collegamento con la macchina non disponibile.</source>
        <translation>与机器的连接不可用。</translation>
    </message>
    <message>
        <source>Impossibile trasmettere il concatenato alla macchina:
il programma di trasmissione non si avvia.</source>
        <translation>无法将串联发送到机器：
传输程序无法启动。</translation>
    </message>
    <message>
        <source>Il concatenato %1 è stato trasmesso alla macchina.</source>
        <translation>串联 %1 已发送到机器。</translation>
    </message>
    <message>
        <source>La macchina non ha risposto: trasmissione del concatenato non confermata.</source>
        <translation>机器未响应：串联发送未得到确认。</translation>
    </message>
    <message>
        <source>Trasmissione del concatenato alla macchina non riuscita:
%1</source>
        <translation>串联发送到机器失败：
%1</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation>注意！
该文件夹受 Orvando 保护，无法在此级别添加文件夹！</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste più.</source>
        <translation>文件夹 %1 已不存在。</translation>
    </message>
    <message>
        <source>Nuova Cartella</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Attenzione!
Il nome &quot;%1&quot; non è valido per una cartella:
non può contenere / \ : né essere . o ..</source>
        <translation>注意！
名称“%1”不能用作文件夹名：
不能包含 / \ :，也不能是 . 或 ..</translation>
    </message>
    <message>
        <source>Attenzione!
Esiste già una cartella con questo nome!</source>
        <translation>注意！
已存在同名文件夹！</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile rinominare cartelle a questo livello!</source>
        <translation>注意！
该文件夹受 Orvando 保护，无法在此级别重命名文件夹！</translation>
    </message>
    <message>
        <source>Rinomina Cartella</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Operazione di Rinomina directory fallita</source>
        <translation>重命名文件夹失败</translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto sarà eliminato dall&apos;archivio!
Sei sicuro di volerlo eliminare ?</source>
        <translation>注意！
该项目将从档案中删除！
确定要删除吗？</translation>
    </message>
    <message>
        <source>Il file %1 non è nell&apos;archivio dei concatenati.</source>
        <translation>文件 %1 不在串联档案中。</translation>
    </message>
    <message>
        <source>Impossibile eliminare %1:
%2</source>
        <translation>无法删除 %1：
%2</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile cancellarla!</source>
        <translation>注意！
该文件夹受 Orvando 保护，无法删除！</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella sarà eliminata con tutto il suo contenuto!
Sei sicuro di volerla eliminare ?</source>
        <translation>注意！
该文件夹及其全部内容将被删除！
确定要删除吗？</translation>
    </message>
    <message>
        <source>La cartella %1 non è stata eliminata del tutto: rimane quanto non si è potuto eliminare.</source>
        <translation>文件夹 %1 未能完全删除：无法删除的内容仍保留。</translation>
    </message>
    <message>
        <source>Archivio corrente dei concatenati</source>
        <translation>当前串联档案</translation>
    </message>
    <message>
        <source>Aggiungi percorso</source>
        <translation>添加路径</translation>
    </message>
    <message>
        <source>Rimuovi percorso</source>
        <translation>移除路径</translation>
    </message>
    <message>
        <source>Archivio corrente dei progetti</source>
        <translation>当前项目档案</translation>
    </message>
    <message>
        <source>Informazioni sui file concatenati</source>
        <translation>串联文件信息</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Finezza:</source>
        <translation>针距：</translation>
    </message>
    <message>
        <source>Diametro:</source>
        <translation>直径：</translation>
    </message>
    <message>
        <source>Informazioni sui file dei progetti</source>
        <translation>项目文件信息</translation>
    </message>
    <message>
        <source>Cadute:</source>
        <translation>路数：</translation>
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
        <source> Concatenamento dei codificati </source>
        <translation> 已编码程序串联 </translation>
    </message>
    <message>
        <source>Disabilita modifica contapezzi in macchina</source>
        <translation>禁止在机器上修改计件器</translation>
    </message>
    <message>
        <source>Contapezzi generale</source>
        <translation>总计件器</translation>
    </message>
    <message>
        <source>Usa valori macchina</source>
        <translation>使用机器值</translation>
    </message>
    <message>
        <source>Programmati</source>
        <translation>已编程</translation>
    </message>
    <message>
        <source>Operazione</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Contapezzi cesta</source>
        <translation>篮计件器</translation>
    </message>
    <message>
        <source>Cambio articolo</source>
        <translation>款式更换</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>篮</translation>
    </message>
    <message>
        <source>Progetti da concatenare</source>
        <translation>待串联项目</translation>
    </message>
    <message>
        <source>Mgl</source>
        <translation>线圈</translation>
    </message>
    <message>
        <source>Ali</source>
        <translation>给纱</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Nuova 
Cartella</source>
        <translation>新建
文件夹</translation>
    </message>
    <message>
        <source>Rinomina
Cartella</source>
        <translation>重命名
文件夹</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="vanished">新建</translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>Codifica per Hdd</source>
        <translation>编码到硬盘</translation>
    </message>
    <message>
        <source>Codifica per M/c</source>
        <translation>编码到机器</translation>
    </message>
    <message>
        <source>Codifica per Usb</source>
        <translation>编码到 USB</translation>
    </message>
    <message>
        <source>Salva il concatenato</source>
        <translation>保存串联</translation>
    </message>
    <message>
        <source>Svuota il concatenato</source>
        <translation>清空串联</translation>
    </message>
    <message>
        <source>Il progetto %1 non si può leggere:
%2</source>
        <translation>无法读取项目 %1：
%2</translation>
    </message>
    <message>
        <source>Attenzione!
Il concatenato contiene già %1 progetti.</source>
        <translation>注意！
串联中已有 %1 个项目。</translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto NON è compatibile con i precedenti</source>
        <translation>注意！
该项目与之前的项目不兼容</translation>
    </message>
    <message>
        <source>Nuovo concatenato</source>
        <translation>新建串联</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>File comandi concatenati (*.ocn)</source>
        <translation>串联命令文件 (*.ocn)</translation>
    </message>
    <message>
        <source>Il concatenato non è stato salvato in %1:
%2</source>
        <translation>串联未能保存到 %1：
%2</translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
%2</source>
        <translation>无法打开串联 %1：
%2</translation>
    </message>
    <message>
        <source>Il concatenato %1 contiene %2 progetti: se ne possono concatenare al massimo %3.</source>
        <translation>串联 %1 包含 %2 个项目：最多只能串联 %3 个。</translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
la riga %2 nomina &quot;%3&quot;, che non è il nome di un progetto dell&apos;archivio.</source>
        <translation>无法打开串联 %1：
第 %2 行指定的“%3”不是档案中项目的名称。</translation>
    </message>
    <message>
        <source>Apri cartella</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Il nome %1 contiene un punto prima di %2: il programma del concatenato prende solo il nome che precede il primo punto (%3), lo stesso del concatenato %3%2.
Scegliere un nome senza punti.</source>
        <translation>名称 %1 在 %2 之前含有一个点：串联的程序只取第一个点之前的名称（%3），与串联 %3%2 的相同。
请选择不含点的名称。</translation>
    </message>
    <message>
        <source>La cartella %1 non è nell&apos;archivio dei concatenati.</source>
        <translation>文件夹 %1 不在串联归档中。</translation>
    </message>
    <message>
        <source>La cartella %1 è stata sostituita da un collegamento, che non viene seguito: l&apos;operazione non è stata eseguita.</source>
        <translation>文件夹 %1 已被替换为链接，不会跟随该链接：操作未执行。</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1:
%2</source>
        <translation>无法打开文件夹 %1：
%2</translation>
    </message>
</context>
<context>
    <name>QDlgToolSwitchColor</name>
    <message>
        <source>Tool cambio colore</source>
        <translation>颜色更改工具</translation>
    </message>
    <message>
        <source>Vista Operativa</source>
        <translation>操作视图</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Applica cambio colore</source>
        <translation>应用颜色更改</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>帮助 </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>informazione</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Selezionare un colore dalla lista</source>
        <translation>从列表中选择一种颜色</translation>
    </message>
    <message>
        <source>Attenzione:
 Associazione colore fallita !!</source>
        <translation>注意：
 颜色关联失败！！</translation>
    </message>
    <message>
        <source>Cambio colore non applicabile</source>
        <translation>无法应用颜色更改</translation>
    </message>
</context>
<context>
    <name>QDockBuildArt</name>
    <message>
        <source>GENERAZIONE ARTICOLO</source>
        <translation>生成款式</translation>
    </message>
    <message>
        <source>Piano
Maglia</source>
        <translation>线圈
平面</translation>
    </message>
    <message>
        <source>Mappa
Guidafili</source>
        <translation>导纱器
映射</translation>
    </message>
    <message>
        <source>Associa
Guidafili</source>
        <translation>关联
导纱器</translation>
    </message>
    <message>
        <source>Piano
Comandi</source>
        <translation>命令
平面</translation>
    </message>
    <message>
        <source>      Elabora
Associazione Pat</source>
        <translation>  处理
PAT 关联</translation>
    </message>
    <message>
        <source>Elabora
Articolo</source>
        <translation>处理
款式</translation>
    </message>
    <message>
        <source>Elabora Default
      Articolo</source>
        <translation>默认处理
      款式</translation>
    </message>
    <message>
        <source>Scarico maglia</source>
        <translation>线圈落布</translation>
    </message>
    <message>
        <source>Colori del Piano Cilindro</source>
        <translation>针筒平面的颜色</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Salva  </source>
        <translation>保存  </translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>退出    </translation>
    </message>
    <message>
        <source>Costruzione articolo : </source>
        <translation>款式生成 : </translation>
    </message>
    <message>
        <source>Attenzione: Associazione colori-PAT incompleta!</source>
        <translation>注意：颜色-PAT 关联不完整！</translation>
    </message>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation>处理项目 : %1</translation>
    </message>
    <message>
        <source>Rielaborazione Progetto : %1</source>
        <translation>重新处理项目 : %1</translation>
    </message>
</context>
<context>
    <name>QDockColor</name>
    <message>
        <source>Barra colori</source>
        <translation>颜色栏</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Zoom colori a 24x</source>
        <translation>颜色缩放 24x</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>Zoom colori a 32x</source>
        <translation>颜色缩放 32x</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>Zoom colori a 48x</source>
        <translation>颜色缩放 48x</translation>
    </message>
</context>
<context>
    <name>QDockColorLabel</name>
    <message>
        <source>Colore tasto Sinistro</source>
        <translation>左键颜色</translation>
    </message>
    <message>
        <source>Colore tasto Destro</source>
        <translation>右键颜色</translation>
    </message>
</context>
<context>
    <name>QDockCommand</name>
    <message>
        <source>Attenzione:
Il piano comandi o le modifiche fatte non sono state applicate al progetto e confermate con OK, continuando verranno perse.
Sei sicuro di voler uscire ?</source>
        <translation>注意：
命令平面或所做的修改尚未应用到项目并用“确定”确认，继续将丢失这些修改。
确定要退出吗？</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">确定</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Comandi da disegno</source>
        <translation>图案命令</translation>
    </message>
    <message>
        <source>Comandi da step</source>
        <translation>步命令</translation>
    </message>
    <message>
        <source>Comandi articolo</source>
        <translation>款式命令</translation>
    </message>
    <message>
        <source>Filtro
Comandi</source>
        <translation>命令
过滤</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>帮助  </translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation>机器命令</translation>
    </message>
    <message>
        <source>Nessun guidafilo associato all&apos;alimentatore selezionato !</source>
        <translation>所选送纱器没有关联的导纱器！</translation>
    </message>
    <message>
        <source> - Caduta %1</source>
        <translation> - 第 %1 路</translation>
    </message>
    <message>
        <source>Pinza %1</source>
        <translation>夹线器 %1</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>导纱器 %1</translation>
    </message>
    <message>
        <source>Camma Trattenuto</source>
        <translation>集圈三角</translation>
    </message>
    <message>
        <source>Camma Scaricato</source>
        <translation>脱圈三角</translation>
    </message>
    <message>
        <source>Motore Maglia</source>
        <translation>线圈电机</translation>
    </message>
    <message>
        <source>Filtro Comandi</source>
        <translation>命令过滤</translation>
    </message>
    <message>
        <source>C
o
m
a
n
d
i
 
M
a
c
c
h
i
n
a</source>
        <translation>机
器
命
令</translation>
    </message>
    <message>
        <source>A
p
p
l
i
c
a</source>
        <translation>应
用</translation>
    </message>
</context>
<context>
    <name>QDockGrhTools</name>
    <message>
        <source>Selezione Area Disegno</source>
        <translation>图样区域选择</translation>
    </message>
    <message>
        <source>Selezione Area Rettangolare</source>
        <translation>矩形区域选择</translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation>椭圆区域选择</translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation>圆形区域选择</translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation>手绘选择</translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation>按颜色选择区域</translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation>按颜色选择多个区域</translation>
    </message>
    <message>
        <source>Penna</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Linea Retta</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Linea Curva</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Riempie colore</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Riempie area selezionata</source>
        <translation>填充所选区域</translation>
    </message>
    <message>
        <source>Cambio colori</source>
        <translation>颜色替换</translation>
    </message>
    <message>
        <source>Riempie con pattern utente</source>
        <translation>用用户图案填充</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Modifica Ranghi</source>
        <translation>编辑行</translation>
    </message>
    <message>
        <source>Modifica Dimensioni Disegno</source>
        <translation>修改图样尺寸</translation>
    </message>
    <message>
        <source>Tutto</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Selezione Aree</source>
        <translation>区域选择</translation>
    </message>
    <message>
        <source>Forme Geometriche</source>
        <translation>几何形状</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Profili</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Contagocce</source>
        <translation>吸管</translation>
    </message>
    <message>
        <source>Tondo</source>
        <translation>圆头</translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation type="vanished">折线</translation>
    </message>
    <message>
        <source>Polilinea</source>
        <translation>折线</translation>
    </message>
</context>
<context>
    <name>QDockInfoGui</name>
    <message>
        <source>GF %1</source>
        <translation>导纱器 %1</translation>
    </message>
</context>
<context>
    <name>QDockInfoSim</name>
    <message>
        <source>Simulazione VellKnit</source>
        <translation>VellKnit 模拟</translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellMap</source>
        <translation>Rudesco VellMap 模拟</translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellShape</source>
        <translation>Rudesco VellShape 模拟</translation>
    </message>
    <message>
        <source>Colore: %1</source>
        <translation>颜色：%1</translation>
    </message>
    <message>
        <source>Inizio: %1</source>
        <translation>开始：%1</translation>
    </message>
    <message>
        <source>Fine: %1</source>
        <translation>结束：%1</translation>
    </message>
</context>
<context>
    <name>QDockOverViewClass</name>
    <message>
        <source>Navigazione immagine</source>
        <translation>图像导航</translation>
    </message>
</context>
<context>
    <name>QIMuvoShell</name>
    <message>
        <source>Il processo server sta già eseguendo una richiesta: attendere che finisca.</source>
        <translation>服务器进程正在执行一个请求：请等待其完成。</translation>
    </message>
</context>
<context>
    <name>QImportChain</name>
    <message>
        <source>Importa Disegno</source>
        <translation>导入图案</translation>
    </message>
    <message>
        <source>Il disegno non si può portare a %1 aghi x %2 ranghi.</source>
        <translation>无法将图案调整为 %1 针 x %2 行。</translation>
    </message>
    <message>
        <source>Memoria insufficiente per un disegno di %1 aghi x %2 ranghi.</source>
        <translation>内存不足，无法处理 %1 针 x %2 行的图案。</translation>
    </message>
</context>
<context>
    <name>QImportSource</name>
    <message>
        <source>Impossibile creare una cartella temporanea per convertire il disegno %1</source>
        <translation>无法创建用于转换图案 %1 的临时文件夹</translation>
    </message>
    <message>
        <source>Impossibile convertire il disegno %1:
%2</source>
        <translation>无法转换图案 %1：
%2</translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine Bmp/Jpg né un disegno Dis/Tpx/Pat</source>
        <translation>文件 %1 既不是 Bmp/Jpg 图像，也不是 Dis/Tpx/Pat 图案</translation>
    </message>
    <message>
        <source>L&apos;immagine %1 è troppo grande: %2 x %3</source>
        <translation>图像 %1 过大：%2 x %3</translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;immagine %1:
%2</source>
        <translation>无法读取图像 %1：
%2</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;immagine %1</source>
        <translation>内存不足，无法处理图像 %1</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>il file è incompleto: mancano righe dell&apos;immagine</source>
        <translation>文件不完整：缺少图像的行</translation>
    </message>
</context>
<context>
    <name>QLumbra</name>
    <message>
        <source>non è un file ordinario</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>il file è più grande di qualsiasi disegno</source>
        <translation>文件比任何图案都大</translation>
    </message>
    <message>
        <source>il file non si può aprire</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>il file non si può scrivere</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>l&apos;intestazione è incompleta</source>
        <translation>文件头不完整</translation>
    </message>
    <message>
        <source>larghezza o altezza non valida</source>
        <translation>宽度或高度无效</translation>
    </message>
    <message>
        <source>codifica sconosciuta</source>
        <translation>未知编码</translation>
    </message>
    <message>
        <source>l&apos;elenco dei piani è vuoto</source>
        <translation>平面列表为空</translation>
    </message>
    <message>
        <source>le dimensioni superano quanto i dati del file possono contenere</source>
        <translation>尺寸超出文件数据所能容纳的范围</translation>
    </message>
    <message>
        <source>memoria insufficiente per il disegno</source>
        <translation>内存不足，无法容纳图案</translation>
    </message>
    <message>
        <source>l&apos;intestazione del piano seguente non viene dopo i dati di questo</source>
        <translation>下一平面的文件头不在本平面数据之后</translation>
    </message>
    <message>
        <source>i dati finiscono prima del file</source>
        <translation>数据在文件结束前终止</translation>
    </message>
    <message>
        <source>la tabella delle righe non corrisponde ai dati</source>
        <translation>行表与数据不匹配</translation>
    </message>
    <message>
        <source>una sequenza supera la larghezza</source>
        <translation>某个游程超出宽度</translation>
    </message>
    <message>
        <source>la riga è più corta della larghezza</source>
        <translation>该行短于宽度</translation>
    </message>
    <message>
        <source>la riga finisce a metà di una coppia</source>
        <translation>该行在一对数据中间结束</translation>
    </message>
    <message>
        <source>la dimensione non compressa supera il piano</source>
        <translation>未压缩大小超出平面</translation>
    </message>
    <message>
        <source>la dimensione compressa supera i dati del file</source>
        <translation>压缩大小超出文件数据</translation>
    </message>
    <message>
        <source>una sequenza supera la dimensione non compressa</source>
        <translation>某个游程超出未压缩大小</translation>
    </message>
    <message>
        <source>la posizione dell&apos;elenco dei valori non è valida</source>
        <translation>值列表的位置无效</translation>
    </message>
    <message>
        <source>l&apos;elenco dei valori è troppo lungo</source>
        <translation>值列表太长</translation>
    </message>
    <message>
        <source>nessun piano da scrivere</source>
        <translation>没有要写入的平面</translation>
    </message>
    <message>
        <source>tipo di file o codifica sconosciuti</source>
        <translation>未知的文件类型或编码</translation>
    </message>
    <message>
        <source>numero di piani non valido per il tipo di file</source>
        <translation>平面数对该文件类型无效</translation>
    </message>
    <message>
        <source>le dimensioni superano quanto questo tipo di file contiene</source>
        <translation>尺寸超出此文件类型所能容纳的范围</translation>
    </message>
    <message>
        <source>i piani hanno dimensioni diverse</source>
        <translation>各平面尺寸不同</translation>
    </message>
    <message>
        <source>il piano non ha tavolozza</source>
        <translation>该平面没有调色板</translation>
    </message>
    <message>
        <source>il file risultante sarebbe troppo grande</source>
        <translation>生成的文件会太大</translation>
    </message>
    <message>
        <source>la larghezza supera quella di una riga BMP</source>
        <translation>宽度超出 BMP 行的宽度</translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>piano %1</source>
        <translation>平面 %1</translation>
    </message>
    <message>
        <source>riga %1 dall&apos;alto</source>
        <translation>从顶部起第 %1 行</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Versione oggetto sconosciuta</source>
        <translation>未知的对象版本</translation>
    </message>
    <message>
        <source>Dati dell&apos;area trascinata danneggiati</source>
        <translation>拖动区域的数据已损坏</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindow</name>
    <message>
        <source>Applicazione Orvando già attiva</source>
        <translation>Orvando 应用程序已在运行</translation>
    </message>
    <message>
        <source>La cartella indicata con -m non contiene una macchina:
%1
Si prosegue con la cartella macchina memorizzata.</source>
        <translation>用 -m 指定的文件夹中没有机器：
%1
将继续使用已保存的机器文件夹。</translation>
    </message>
    <message>
        <source>Impossibile preparare la macchina dimostrativa in
%1
%2</source>
        <translation>无法在以下位置准备演示机器
%1
%2</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ridimensionamento matrice pixel fallito</source>
        <translation>像素矩阵调整大小失败</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Creazione nuovo Progetto Orvando</source>
        <translation>创建新的 Orvando 项目</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Apri Progetto esistente</source>
        <translation>打开现有项目</translation>
    </message>
    <message>
        <source>Apri Ultimo Progetto</source>
        <translation>打开上一个项目</translation>
    </message>
    <message>
        <source>Apri ultimo Progetto utilizzato</source>
        <translation>打开最近使用的项目</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Salva il progetto su disco</source>
        <translation>将项目保存到磁盘</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Salva il progetto con un nuovo nome</source>
        <translation>以新名称保存项目</translation>
    </message>
    <message>
        <source>Chiudi progetto</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Chiudi il progetto corrente</source>
        <translation>关闭当前项目</translation>
    </message>
    <message>
        <source>Crea nuova taglia</source>
        <translation>创建新尺码</translation>
    </message>
    <message>
        <source>Concatena progetti</source>
        <translation>串联项目</translation>
    </message>
    <message>
        <source>Connessione con M/c</source>
        <translation>连接机器</translation>
    </message>
    <message>
        <source>Connetti alla macchina</source>
        <translation>连接到机器</translation>
    </message>
    <message>
        <source>Help lavorazioni</source>
        <translation>工艺帮助</translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation>导入图案</translation>
    </message>
    <message>
        <source>Esporta disegno</source>
        <translation>导出图案</translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Open recent file ....</source>
        <translation type="vanished">打开最近的文件 ....</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Esci dall&apos;applicazione</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Annulla ultima operazione</source>
        <translation>撤销上一步操作</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Ripristina ultima operazione</source>
        <translation>重做上一步操作</translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente e aggiungila agli Appunti</source>
        <translation>删除当前选区并放入剪贴板</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente negli Appunti</source>
        <translation>将当前选区复制到剪贴板</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Incolla gli Appunti nella selezione corrente</source>
        <translation>将剪贴板粘贴到当前选区</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente</source>
        <translation>删除当前选区</translation>
    </message>
    <message>
        <source>Perdi area</source>
        <translation>放弃区域</translation>
    </message>
    <message>
        <source>Perdi area selezionata</source>
        <translation>放弃所选区域</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Azzera area selezionata</source>
        <translation>复位所选区域</translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation>项目属性</translation>
    </message>
    <message>
        <source>Memo progetto</source>
        <translation>项目备忘</translation>
    </message>
    <message>
        <source>Mostra Memo progetto</source>
        <translation>显示项目备忘</translation>
    </message>
    <message>
        <source>Report progetto</source>
        <translation>项目报告</translation>
    </message>
    <message>
        <source>Mostra Report progetto</source>
        <translation>显示项目报告</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Coordinate disegno</source>
        <translation>图案坐标</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Colore griglia</source>
        <translation>网格颜色</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>放大 +</translation>
    </message>
    <message>
        <source>Zoom+</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>缩小 -</translation>
    </message>
    <message>
        <source>Zoom-</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Livello di zoom</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>Colore testo comandi a fascia</source>
        <translation>条带命令文字颜色</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Seleziona la tua lingua preferita</source>
        <translation>选择您的首选语言</translation>
    </message>
    <message>
        <source>Tutti i ranghi</source>
        <translation>所有行</translation>
    </message>
    <message>
        <source>Seleziona tutti i ranghi</source>
        <translation>选择所有行</translation>
    </message>
    <message>
        <source>Tutti gli aghi</source>
        <translation>所有针</translation>
    </message>
    <message>
        <source>Seleziona tutti gli aghi</source>
        <translation>选择所有针</translation>
    </message>
    <message>
        <source>Nessun riempimento</source>
        <translation>不填充</translation>
    </message>
    <message>
        <source>Riempie con colore tasto sinistro</source>
        <translation>用左键颜色填充</translation>
    </message>
    <message>
        <source>Riempie con colore di foreground</source>
        <translation>用前景色填充</translation>
    </message>
    <message>
        <source>Riempie con colore tasto destro</source>
        <translation>用右键颜色填充</translation>
    </message>
    <message>
        <source>Riempie con colore di background</source>
        <translation>用背景色填充</translation>
    </message>
    <message>
        <source>Capovolgi Verticale</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Capovolgi verticale area o disegno</source>
        <translation>垂直翻转区域或图案</translation>
    </message>
    <message>
        <source>Capovolgi Orizzontale</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Capovolgi orizzontale area o disegno</source>
        <translation>水平翻转区域或图案</translation>
    </message>
    <message>
        <source>Rende larghezza = altezza</source>
        <translation>宽度 = 高度</translation>
    </message>
    <message>
        <source>Rende uguali larghezza e altezza</source>
        <translation>使宽度和高度相等</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Ruota area o disegno</source>
        <translation>旋转区域或图案</translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale</source>
        <translation>垂直水平平移</translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale area o disegno</source>
        <translation>垂直和水平平移区域或图案</translation>
    </message>
    <message>
        <source>Trasla Verticale</source>
        <translation>垂直平移</translation>
    </message>
    <message>
        <source>Trasla Verticale area o disegno</source>
        <translation>垂直平移区域或图案</translation>
    </message>
    <message>
        <source>Trasla Orizzontale</source>
        <translation>水平平移</translation>
    </message>
    <message>
        <source>Trasla Orizzontale area o disegno</source>
        <translation>水平平移区域或图案</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scala disegno</source>
        <translation>缩放图案</translation>
    </message>
    <message>
        <source>Propaga in direzione</source>
        <translation>沿方向扩展</translation>
    </message>
    <message>
        <source>Propaga area selezionata</source>
        <translation>扩展所选区域</translation>
    </message>
    <message>
        <source>Propaga in tutte le direzioni</source>
        <translation>向所有方向扩展</translation>
    </message>
    <message>
        <source>Propaga area selezionata in tutte le direzioni</source>
        <translation>向所有方向扩展所选区域</translation>
    </message>
    <message>
        <source>Acquisisce pattern utente</source>
        <translation>获取用户图样</translation>
    </message>
    <message>
        <source>Acquisisce pattern da rettangolo selezionato</source>
        <translation>从所选矩形获取图样</translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation>模块管理</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Trasparenza area o disegno</source>
        <translation>区域或图案透明</translation>
    </message>
    <message>
        <source>Proteggi Colori</source>
        <translation>保护颜色</translation>
    </message>
    <message>
        <source>Proteggi Colori disegno</source>
        <translation>保护图案颜色</translation>
    </message>
    <message>
        <source>Proteggi Area</source>
        <translation>保护区域</translation>
    </message>
    <message>
        <source>Proteggi Area disegno</source>
        <translation>保护图案区域</translation>
    </message>
    <message>
        <source>Inverti Selezione</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Inverti Selezione disegno</source>
        <translation>反转图案选区</translation>
    </message>
    <message>
        <source>Togli Selezione</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Togli Selezione disegno</source>
        <translation>取消图案选区</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Chiudi la finestra attiva</source>
        <translation>关闭活动窗口</translation>
    </message>
    <message>
        <source>Chiudi &amp;Tutto</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>Chiudi tutte le finestre</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>&amp;Affianca</source>
        <translation>平铺(&amp;T)</translation>
    </message>
    <message>
        <source>Affianca le finestre</source>
        <translation>平铺窗口</translation>
    </message>
    <message>
        <source>&amp;Sovrapponi</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Sovrapponi le finestre</source>
        <translation>层叠窗口</translation>
    </message>
    <message>
        <source>Prossima</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla prossima finestra</source>
        <translation>将焦点移到下一个窗口</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla finestra precedente</source>
        <translation>将焦点移到上一个窗口</translation>
    </message>
    <message>
        <source>Versione &amp;Orvando</source>
        <translation>Orvando 版本(&amp;O)</translation>
    </message>
    <message>
        <source>Visualizza la versione del Orvando</source>
        <translation>显示 Orvando 版本</translation>
    </message>
    <message>
        <source>Help Generale</source>
        <translation>常规帮助</translation>
    </message>
    <message>
        <source>Generazione Articolo</source>
        <translation>生成款式</translation>
    </message>
    <message>
        <source>Avvia la Generazione Articolo</source>
        <translation>开始生成款式</translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation>PAT 管理</translation>
    </message>
    <message>
        <source>gestione pat del progetto</source>
        <translation>项目的 PAT 管理</translation>
    </message>
    <message>
        <source>Modalità Protetta</source>
        <translation>保护模式</translation>
    </message>
    <message>
        <source>entra/esce Modalità Protetta</source>
        <translation>进入/退出保护模式</translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi bloccati</source>
        <translation>自由命令已锁定</translation>
    </message>
    <message>
        <source>Comandi Liberi locked/unlocked</source>
        <translation>自由命令锁定/解锁</translation>
    </message>
    <message>
        <source>Passa in Modalità &amp;Automatica</source>
        <translation>切换到自动模式(&amp;A)</translation>
    </message>
    <message>
        <source>Modalità comandi automatici</source>
        <translation>自动命令模式</translation>
    </message>
    <message>
        <source>Passa in Modalità Comandi &amp;Liberi</source>
        <translation>切换到自由命令模式(&amp;L)</translation>
    </message>
    <message>
        <source>Modalità comandi liberi</source>
        <translation>自由命令模式</translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>线圈 PAT 管理</translation>
    </message>
    <message>
        <source>Gestione pat Mgl del progetto</source>
        <translation>项目的线圈 PAT 管理</translation>
    </message>
    <message>
        <source>Associazione PAT maglia</source>
        <translation>线圈 PAT 关联</translation>
    </message>
    <message>
        <source>Associazione pat Mgl del progetto</source>
        <translation>项目的线圈 PAT 关联</translation>
    </message>
    <message>
        <source>Report comandi liberi</source>
        <translation>自由命令报告</translation>
    </message>
    <message>
        <source>Report comandi</source>
        <translation>命令报告</translation>
    </message>
    <message>
        <source>Memo comandi liberi</source>
        <translation>自由命令备忘</translation>
    </message>
    <message>
        <source>Importa passi</source>
        <translation>导入步骤</translation>
    </message>
    <message>
        <source>Esporta passi</source>
        <translation>导出步骤</translation>
    </message>
    <message>
        <source>Undo Importa comandi liberi</source>
        <translation>撤销自由命令导入</translation>
    </message>
    <message>
        <source>Importa piano cilindro</source>
        <translation>导入针筒平面</translation>
    </message>
    <message>
        <source>Assegna colori</source>
        <translation>分配颜色</translation>
    </message>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation>  X:%1  Y:%2  </translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto da un altro programma.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>项目“%1”已被另一个程序打开。
将以只读方式打开：保存时需要使用新名称。</translation>
    </message>
    <message>
        <source>Attenzione :
SCS è in Controllo Taglia !!!
Alcune modifiche al progetto non sono possibili !
Per sbloccarle è necessario selezionare:
&quot;Abilita Acquisizione&quot;
ed eliminare l&apos;Acquisizione SCS
Il Controllo Taglia verrà perso !</source>
        <translation>注意：
SCS 处于尺码控制状态！！！
项目的某些修改无法进行！
要解除锁定，请选择：
“启用采集”
并删除 SCS 采集
尺码控制将会丢失！</translation>
    </message>
    <message>
        <source>Attenzione :
Il progetto è stato ultimamente codificato in
modalità Piano Comandi Libero !!!</source>
        <translation>注意：
该项目最近一次是在
自由命令平面模式下编码的！！！</translation>
    </message>
    <message>
        <source>Open File failed !!</source>
        <translation type="vanished">打开文件失败！！</translation>
    </message>
    <message>
        <source>Nel Report del Piano Manuale sono presenti comandi utente.
E&apos; necessario accedere al Piano Manuale per allinearlo al Piano Automatico:
1-Seleziona i comandi presenti nel Report che vuoi recuperare
2-Seleziona &quot;Ok&quot; della finestra Report
3-Seleziona &quot;Applica&quot; poi &quot;Ok&quot; ed infine &quot;Salva&quot;</source>
        <translation>手动平面报告中有用户命令。
需要进入手动平面，使其与自动平面对齐：
1-在报告中选择要恢复的命令
2-在报告窗口中选择“确定”
3-选择“应用”，然后“确定”，最后“保存”</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation type="vanished">文件已保存</translation>
    </message>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation>选择源项目</translation>
    </message>
    <message>
        <source>Progetti (*.orv)</source>
        <translation>项目 (*.orv)</translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
</source>
        <translation>项目导入失败。
</translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
La macchina del progetto sorgente differisce da quella selezionata nel Orvando</source>
        <translation>项目导入失败。
源项目的机器与 Orvando 中所选的机器不同</translation>
    </message>
    <message>
        <source>Selezionare la cartella destinazione</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto e non può essere sovrascritto.
Scegliere un altro nome.</source>
        <translation>项目“%1”已打开，无法覆盖。
请选择其他名称。</translation>
    </message>
    <message>
        <source>Attenzione:
Esiste già un Progetto con lo stesso nome. Si vuole sovrascriverlo ?
Si=Sovrascrivi  No=Annulla l&apos;operazione di salvataggio</source>
        <translation>注意：
已存在同名项目。是否覆盖？
是=覆盖  否=取消保存</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Importazione progetto terminata con successo.
</source>
        <translation>项目导入成功完成。
</translation>
    </message>
    <message>
        <source>Disegno importato</source>
        <translation>图案已导入</translation>
    </message>
    <message>
        <source>File printed</source>
        <translation type="vanished">文件已打印</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Esportazione completata !</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Esportazione fallita !
Impossibile scrivere l&apos;immagine nella cartella
%1</source>
        <translation>导出失败！
无法将图像写入文件夹
%1</translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation type="vanished">无法加载位图！！</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="vanished">就绪</translation>
    </message>
    <message>
        <source>Livello di Zoom</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>Tipo lavorazione punto</source>
        <translation>点的工艺类型</translation>
    </message>
    <message>
        <source>Caduta punto</source>
        <translation>点所在路</translation>
    </message>
    <message>
        <source>Coordinate disegno del mouse</source>
        <translation>鼠标图案坐标</translation>
    </message>
    <message>
        <source>Coordinate lavorazione del mouse</source>
        <translation>鼠标工艺坐标</translation>
    </message>
    <message>
        <source>Dimensioni relative</source>
        <translation>相对尺寸</translation>
    </message>
    <message>
        <source>Dimensione totale Progetto</source>
        <translation>项目总尺寸</translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation>图形工具</translation>
    </message>
    <message>
        <source>Colori Cilindro</source>
        <translation>针筒颜色</translation>
    </message>
    <message>
        <source>Colori VellKnit</source>
        <translation>VellKnit 颜色</translation>
    </message>
    <message>
        <source>Colori VellMap</source>
        <translation>VellMap 颜色</translation>
    </message>
    <message>
        <source>Colori VellShape</source>
        <translation>VellShape 颜色</translation>
    </message>
    <message>
        <source>Vista globale</source>
        <translation>全局视图</translation>
    </message>
    <message>
        <source>Vista Globale</source>
        <translation>全局视图</translation>
    </message>
    <message>
        <source>Vista Sfasata a 4 cadute</source>
        <translation>错位 4 路视图</translation>
    </message>
    <message>
        <source>Vista Sfasata a 8 cadute</source>
        <translation>错位 8 路视图</translation>
    </message>
    <message>
        <source>Legenda piano maglia</source>
        <translation>线圈平面图例</translation>
    </message>
    <message>
        <source>Legenda piano guidafili</source>
        <translation>导纱器平面图例</translation>
    </message>
    <message>
        <source>Legenda piano simulazione</source>
        <translation>模拟平面图例</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Rosso scuro</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Verde scuro</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Blue scuro</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Magenta scuro</source>
        <translation>深品红</translation>
    </message>
    <message>
        <source>Marrone chiaro</source>
        <translation>浅棕色</translation>
    </message>
    <message>
        <source>Cyano</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Cyano scuro</source>
        <translation>深青色</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>O&amp;pzioni</source>
        <translation>选项(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Operazioni</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Finestra</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source> ? </source>
        <translation> ? </translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>color grid</source>
        <translation type="vanished">网格颜色</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Associazione pat</source>
        <translation>PAT 关联</translation>
    </message>
    <message>
        <source>Gestione Comandi Liberi</source>
        <translation>自由命令管理</translation>
    </message>
    <message>
        <source>Gestione Vell Options</source>
        <translation>Vell 选项管理</translation>
    </message>
    <message>
        <source>Un&apos;elaborazione è ancora in corso: attendere che finisca prima di chiudere il programma.</source>
        <translation>处理仍在进行中：请等待其完成后再关闭程序。</translation>
    </message>
    <message>
        <source>Codifica non riuscita</source>
        <translation>编码失败</translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation>无法启动服务器进程</translation>
    </message>
    <message>
        <source>SendCo Attiva</source>
        <translation>SendCo 已启用</translation>
    </message>
    <message>
        <source>La cartella macchina memorizzata non contiene una macchina:
%1
Per questa sessione si usa la macchina dimostrativa; la cartella memorizzata resta impostata.</source>
        <translation>已保存的机器文件夹中没有机器：
%1
本次会话使用演示机器；已保存的文件夹设置保持不变。</translation>
    </message>
    <message>
        <source>Aggiornamento barra colori fallito !!</source>
        <translation>颜色栏更新失败！！</translation>
    </message>
    <message>
        <source>Il progetto è protetto: le dimensioni del disegno non si possono modificare senza spostare i comandi e le zone, cosa non ancora possibile.</source>
        <translation type="vanished">项目受保护：不移动命令和区域就无法修改图案尺寸，而目前尚不支持此操作。</translation>
    </message>
    <message>
        <source>Il progetto è sotto controllo SCS: le dimensioni del disegno non si possono modificare senza spostare i comandi e le zone, cosa non ancora possibile.</source>
        <translation type="vanished">项目处于 SCS 控制下：不移动命令和区域就无法修改图案尺寸，而目前尚不支持此操作。</translation>
    </message>
    <message>
        <source>Codifica per &amp;Hdd</source>
        <translation>编码到硬盘(&amp;H)</translation>
    </message>
    <message>
        <source>Codifica programma su Hard Disk</source>
        <translation>将程序编码到硬盘</translation>
    </message>
    <message>
        <source>Codifica per &amp;M/c</source>
        <translation>编码并发送到机器(&amp;M)</translation>
    </message>
    <message>
        <source>Codifica programma e trasmetti alla macchina</source>
        <translation>编码程序并发送到机器</translation>
    </message>
    <message>
        <source>Codifica per &amp;Usb</source>
        <translation>编码到 USB(&amp;U)</translation>
    </message>
    <message>
        <source>Codifica programma su dispositivo Usb</source>
        <translation>将程序编码到 USB 设备</translation>
    </message>
    <message>
        <source>Ridimensionamento del disegno fallito</source>
        <translation>图案调整大小失败</translation>
    </message>
    <message>
        <source>l&apos;immagine non si può codificare come %1</source>
        <translation>图像无法编码为 %1</translation>
    </message>
    <message>
        <source>Moduli (*.bmp)</source>
        <translation>模块 (*.bmp)</translation>
    </message>
    <message>
        <source>nessun rettangolo selezionato</source>
        <translation>未选择矩形</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>模块 %1 未保存：%2</translation>
    </message>
    <message>
        <source>Annullata sostituzione modulo %1 sul colore %2 per raggiunto il limite massimo di %3 zone
</source>
        <translation>已取消在颜色 %2 上用模块 %1 替换：已达到 %3 个区域的上限
</translation>
    </message>
    <message>
        <source>Prima di entrare nel piano comandi è necessario salvare il progetto !</source>
        <translation>进入命令平面之前必须保存项目！</translation>
    </message>
    <message>
        <source>Prima di associare i pat è necessario salvare il progetto !</source>
        <translation>关联 PAT 之前必须保存项目！</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="vanished">撤销</translation>
    </message>
    <message>
        <source>Undo painting operation</source>
        <translation type="vanished">撤销绘图操作</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="vanished">重做</translation>
    </message>
    <message>
        <source>Redo painting operation</source>
        <translation type="vanished">重做绘图操作</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>图形选项</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>文本选项</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Testo orizzontale</source>
        <translation>横排文字</translation>
    </message>
    <message>
        <source>Testo verticale</source>
        <translation>竖排文字</translation>
    </message>
    <message>
        <source>Apri file recente ....</source>
        <translation>打开最近的文件 ....</translation>
    </message>
    <message>
        <source>Apertura file fallita !!</source>
        <translation>打开文件失败！！</translation>
    </message>
    <message>
        <source>File salvato</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>File stampato</source>
        <translation>文件已打印</translation>
    </message>
    <message>
        <source>Annulla operazione di disegno</source>
        <translation>撤销绘图操作</translation>
    </message>
    <message>
        <source>Ripristina operazione di disegno</source>
        <translation>重做绘图操作</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Il nome indicato con -n non è quello della macchina nella cartella macchina:
%1
Si prosegue con il nome di macchina memorizzato.</source>
        <translation>用 -n 指定的名称不是机器文件夹中机器的名称：
%1
将保留已保存的机器名称。</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
non è un file ordinario (è una cartella, una FIFO o un dispositivo).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando 无法启动：文件夹
%2
中的文件 %1 不是普通文件（它是文件夹、FIFO 或设备）。
请删除它后重新启动 Orvando。</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
è un link simbolico, non un file ordinario.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando 无法启动：文件夹
%2
中的文件 %1 是符号链接，不是普通文件。
请删除它后重新启动 Orvando。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è in una cartella che non può essere scritta:
%2
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>项目“%1”所在的文件夹无法写入：
%2
将以只读方式打开：保存时需要使用新名称。</translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation>无法打开模块 %1：%2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: il progetto non porta con sé le sottocartelle della cartella archivio %2. Salvalo direttamente nella cartella archivio.</source>
        <translation>模块 %1 未保存：项目不携带归档文件夹 %2 的子文件夹。请将其直接保存到归档文件夹中。</translation>
    </message>
    <message>
        <source>Un&apos;area è in sospeso sul piano mostrato: i moduli non vengono sostituiti.
Posare l&apos;area (Invio) o perderla (Esc), poi ripetere la sostituzione.</source>
        <translation>当前显示的平面上有一个待放置的区域：不替换模块。
请放置该区域（Enter）或放弃它（Esc），然后重新进行替换。</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
misura %3 byte, più di quanti Orvando ne scriva in un file di impostazioni (al massimo %4).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando 无法启动：文件夹
%2
中的文件 %1 大小为 %3 字节，超过 Orvando 写入设置文件的大小（最多 %4）。
请删除它后重新启动 Orvando。</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file di blocco %1 nella cartella
%2
non è tenuto da nessun programma, ma non può essere tolto.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando 无法启动：文件夹
%2
中的锁文件 %1 未被任何程序持有，但无法删除。
请删除它后重新启动 Orvando。</translation>
    </message>
    <message>
        <source>Le impostazioni di Orvando non possono essere conservate: il file %1 nella cartella
%2
non può essere scritto.
Orvando prosegue, ma quanto scelto (la lingua, le cartelle, la macchina) non sarà ricordato al prossimo avvio.</source>
        <translation>无法保存 Orvando 的设置：文件夹
%2
中的文件 %1 无法写入。
Orvando 将继续运行，但所做的选择（语言、文件夹、机器）在下次启动时不会被记住。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; viene aperto in sola lettura:
%2.
Per salvarlo occorre un nuovo nome, oppure togliere quel file e aprire di nuovo il progetto.</source>
        <translation>项目“%1”将以只读方式打开：
%2。
保存时需要使用新名称，或者删除该文件后重新打开项目。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è già aperto in un&apos;altra finestra di Orvando, con un altro nome.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>项目“%1”已以另一个名称在另一个 Orvando 窗口中打开。
将以只读方式打开：要保存它需要一个新名称。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere sovrascritto:
%2.
Scegliere un altro nome.</source>
        <translation>项目“%1”无法被覆盖：
%2。
请选择其他名称。</translation>
    </message>
    <message>
        <source>I file della cartella d&apos;archivio %1 non sono tornati come erano prima della Modalità Comandi Liberi:
%2
Il progetto sarà salvato con i file come sono ora.</source>
        <translation>归档文件夹 %1 中的文件未能恢复到进入自由命令模式之前的状态：
%2
项目将以文件当前的状态保存。</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindowClass</name>
    <message>
        <source>QOrvandoMainWindow</source>
        <translation>QOrvandoMainWindow</translation>
    </message>
</context>
<context>
    <name>QOrvandoMdiAreaClass</name>
    <message>
        <source>QOrvandoMdiArea</source>
        <translation>QOrvandoMdiArea</translation>
    </message>
</context>
<context>
    <name>QOrvandoPrompt</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation>文件 %1 已存在：是否替换？</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>QOrvandoSplitter</name>
    <message>
        <source>QOrvandoSplitter</source>
        <translation>QOrvandoSplitter</translation>
    </message>
</context>
<context>
    <name>QProjectChildWindow</name>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation>注意！
该文件夹受 Orvando 保护，不能在此级别添加文件夹！</translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation>机器命令</translation>
    </message>
    <message>
        <source>Il file non esiste più.</source>
        <translation>该文件已不存在。</translation>
    </message>
    <message>
        <source>Il file non può essere letto.</source>
        <translation type="vanished">无法读取该文件。</translation>
    </message>
    <message>
        <source>Il progetto è stato creato per un&apos;altra macchina (%1).</source>
        <translation type="vanished">该项目是为另一台机器创建的（%1）。</translation>
    </message>
    <message>
        <source>Il file è danneggiato o non è un progetto di questo programma.</source>
        <translation>该文件已损坏或不是本程序的项目。</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Impossibile aprire il progetto
%1
%2</source>
        <translation>无法打开项目
%1
%2</translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation>无法加载位图！！</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Orvando Progetti (*.orv)</source>
        <translation>Orvando 项目 (*.orv)</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto in un&apos;altra finestra o da un altro programma:
non può essere sovrascritto.</source>
        <translation>项目“%1”已在另一个窗口或程序中打开：
无法覆盖。</translation>
    </message>
    <message>
        <source>Scrittura progetto</source>
        <translation>写入项目</translation>
    </message>
    <message>
        <source>Impossibile scrivere il progetto
%1
%2
Il file precedente non è stato modificato.</source>
        <translation>无法写入项目
%1
%2
原文件未被修改。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è stato modificato!.
Vuoi salvare le modifiche fatte ?</source>
        <translation>项目“%1”已被修改！
是否保存所做的修改？</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Codifica Progetto : %1</source>
        <translation>项目编码 : %1</translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation>无法启动服务器进程</translation>
    </message>
    <message>
        <source>Generazione codificato terminata</source>
        <translation>编码程序生成完毕</translation>
    </message>
    <message>
        <source>Generazione codificato in corso</source>
        <translation>正在生成编码程序</translation>
    </message>
    <message>
        <source>Inizio codifica macchina</source>
        <translation>开始机器编码</translation>
    </message>
    <message>
        <source>Tempo Articolo </source>
        <translation>款式时间 </translation>
    </message>
    <message>
        <source>Programma trasmesso alla macchina</source>
        <translation>程序已发送到机器</translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina non riuscita</source>
        <translation>向机器发送程序失败</translation>
    </message>
    <message>
        <source>Impossibile trovare il file</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>programma codificato</source>
        <translation>程序已编码</translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina avviata</source>
        <translation>已开始向机器发送程序</translation>
    </message>
    <message>
        <source>Impossibile trasmettere il programma alla macchina</source>
        <translation>无法向机器发送程序</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="vanished">浏览</translation>
    </message>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation type="vanished">编码程序已保存到 
%1</translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation type="vanished">文件写入错误</translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation type="vanished">USB 编码已保存到 
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation type="vanished">无法读取文件 %1</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata.
%1
I file dell&apos;archivio restano nel progetto.</source>
        <translation>未能准备项目的归档文件夹。
%1
归档中的文件仍保留在项目中。</translation>
    </message>
    <message>
        <source>l&apos;immagine del piano non può essere creata</source>
        <translation>无法生成平面的图像</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>导入图案</translation>
    </message>
    <message>
        <source>Il disegno importato non è stato posato: il piano mostrato non è un piano da disegno (Cilindro, VellKnit, VellMap, VellShape).</source>
        <translation>导入的图案未放置：当前显示的平面不是绘图平面（针筒、VellKnit、VellMap、VellShape）。</translation>
    </message>
    <message>
        <source>Disegni (*.bmp *.jpg *.dis *.tpx *.pat)</source>
        <translation>图案 (*.bmp *.jpg *.dis *.tpx *.pat)</translation>
    </message>
    <message>
        <source>il file di blocco non può essere creato nella cartella</source>
        <translation>无法在文件夹中创建锁定文件</translation>
    </message>
    <message>
        <source>Impossibile salvare il progetto
%1
%2</source>
        <translation>无法保存项目
%1
%2</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; mostra la vista sfasata e non può essere salvato così:
togliere la vista sfasata e salvare.</source>
        <translation>项目“%1”正显示错位视图，无法这样保存：
请关闭错位视图后再保存。</translation>
    </message>
    <message>
        <source>Stampa Progetto</source>
        <translation>打印项目</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Stampa non riuscita: &quot;%1&quot; non accetta la pagina.</source>
        <translation>打印失败：“%1”不接受该页面。</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>针筒</translation>
    </message>
    <message>
        <source>Software ORVANDO</source>
        <translation>ORVANDO 软件</translation>
    </message>
    <message>
        <source>Macchina: %1  -  Cadute: %2  -  Finezza: %3  -  Diametro: %4</source>
        <translation>机器：%1  -  路数：%2  -  针距：%3  -  直径：%4</translation>
    </message>
    <message>
        <source>Progetto: %1  -  Aghi: %2  -  Ranghi: %3  -  Piano: %4</source>
        <translation>项目：%1  -  针数：%2  -  行数：%3  -  平面：%4</translation>
    </message>
    <message>
        <source>Salva nuova taglia</source>
        <translation>保存新尺寸</translation>
    </message>
    <message>
        <source>Impossibile caricare i parametri macchina !!</source>
        <translation>无法加载机器参数！！</translation>
    </message>
    <message>
        <source>Salva nuove dimensioni</source>
        <translation>保存新尺寸规格</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Il progetto %1 è protetto: per modificarlo salvarne una copia con un altro nome.</source>
        <translation>项目 %1 受保护：如需修改，请以其他名称保存副本。</translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sull&apos;articolo salvato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation>部分自由命令模式的修改无法转移到已保存的款式，已被移除：它们列在自由命令报告中。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere salvato con il suo nome:
%2.
Salvarlo con un nuovo nome.</source>
        <translation>项目“%1”无法以其原名保存：
%2。
请使用新名称保存。</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato.
Il progetto non ha ancora un file da cui ripristinarla: i file che conteneva sono persi.
Ricreare la cartella vuota e salvare il progetto senza quei file?</source>
        <translation>项目的归档文件夹
%1
已不存在：项目未保存。
项目尚无可用于恢复该文件夹的文件：其中的文件已丢失。
是否重新创建空文件夹并在没有这些文件的情况下保存项目？</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato, perché sarebbe stato scritto senza i file dell&apos;archivio (moduli, pattern).
Ripristinare la cartella dal file del progetto
%2
e salvare?</source>
        <translation>项目的归档文件夹
%1
已不存在：项目未保存，因为保存时将不含归档中的文件（模块、图案）。
是否从项目文件
%2
恢复该文件夹并保存？</translation>
    </message>
    <message>
        <source>Ricrea e salva</source>
        <translation>重新创建并保存</translation>
    </message>
    <message>
        <source>Ripristina e salva</source>
        <translation>恢复并保存</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non può essere ripristinata: %2
Il progetto non è stato salvato.</source>
        <translation>项目的归档文件夹
%1
无法恢复：%2
项目未保存。</translation>
    </message>
    <message>
        <source>la cartella non è nella cartella degli archivi %1</source>
        <translation>该文件夹不在归档目录 %1 中</translation>
    </message>
    <message>
        <source>impossibile creare la cartella</source>
        <translation>无法创建该文件夹</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata all&apos;apertura: i moduli e i pattern del progetto restano nel file, ma non si possono gestire.</source>
        <translation>打开项目时未能准备项目的归档文件夹：项目的模块和图案仍保留在文件中，但无法管理。</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: i moduli e i pattern del progetto non si possono gestire. Al salvataggio si può ripristinarla dal file del progetto.</source>
        <translation>项目的归档文件夹
%1
已不存在：无法管理项目的模块和图案。保存时可以从项目文件中恢复该文件夹。</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non è stato salvato dopo la codifica: la modalità della sua ultima codifica (Comandi Liberi o normale) è cambiata e resta da salvare.</source>
        <translation>编码后项目“%1”未保存：其上次编码的模式（自由命令或普通）已更改，仍需保存。</translation>
    </message>
    <message>
        <source>%1 è un collegamento, che non viene seguito</source>
        <translation>%1 是一个链接，不会被跟随</translation>
    </message>
    <message>
        <source>al suo posto è comparso nel frattempo qualcos&apos;altro, che resta com&apos;è</source>
        <translation>在此期间其位置上出现了其他内容，将保持原样</translation>
    </message>
    <message>
        <source>impossibile creare la cartella: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>Stampa non riuscita: %1</source>
        <translation>打印失败：%1</translation>
    </message>
</context>
<context>
    <name>QProjectChildWindowClass</name>
    <message>
        <source>QProjectChildWindow</source>
        <translation>QProjectChildWindow</translation>
    </message>
</context>
<context>
    <name>QProjectCreateSize</name>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation>项目处理：%1</translation>
    </message>
    <message>
        <source>Le righe da eliminare portano comandi a striscia o l&apos;inizio di una zona SCS: eliminazione rifiutata, il progetto resta com&apos;era.</source>
        <translation>要删除的行带有条带命令或 SCS 区域的起点：删除被拒绝，项目保持原样。</translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sul progetto derivato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation>部分自由命令模式的修改无法转移到派生项目，已被移除：它们列在自由命令报告中。</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: il progetto derivato non ha quel comando entro cinque aghi.</source>
        <translation>点命令 %1（针 %2，行 %3）不再将针 %5、行 %6 指定为%4：派生项目在五针范围内没有该命令。</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non è riportato: il progetto derivato ha %4 ranghi.</source>
        <translation>点命令 %1（针 %2，行 %3）未转移：派生项目只有 %4 行。</translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeCommands</name>
    <message>
        <source>Attenzione</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Il comando non può essere spostato fuori dal disegno: il rango %1 non è tra 1 e %2.</source>
        <translation>命令不能移出图案：第 %1 行不在 1 到 %2 之间。</translation>
    </message>
    <message>
        <source>ago %1, rango %2</source>
        <translation>针 %1，行 %2</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 ha pinze o un&apos;uscita alimentatore del suo numero. Per cambiarne il numero, eliminarlo e inserirlo di nuovo.</source>
        <translation>未进行修改：导纱器 %1 具有其编号的夹线器或送纱器出口。要更改其编号，请将其删除后重新插入。</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza come %3.</source>
        <translation>未进行修改：导纱器 %1（%2）将此夹线器用作%3。</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questo punto motore come %3.</source>
        <translation>未进行修改：导纱器 %1（%2）将此电机点用作%3。</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta gli dà la pinza %3.</source>
        <translation>未进行修改：导纱器 %1（%2）使用此夹线器，其所在路为它指定夹线器 %3。</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta non gli dà una pinza.</source>
        <translation>未进行修改：导纱器 %1（%2）使用此夹线器，其所在路没有为它指定夹线器。</translation>
    </message>
    <message>
        <source>altri %1</source>
        <translation>另外 %1 个</translation>
    </message>
    <message>
        <source>la pinza %1</source>
        <translation>夹线器 %1</translation>
    </message>
    <message>
        <source>nessuna pinza</source>
        <translation>无夹线器</translation>
    </message>
    <message>
        <source>l&apos;alimentatore %1 numero %2</source>
        <translation>送纱器 %1 编号 %2</translation>
    </message>
    <message>
        <source>nessun alimentatore</source>
        <translation>无送纱器</translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: sulla caduta %1 i guidafili %2 (%3) usano %4 e %5; con un&apos;altra scelta cambierebbero anche loro. Lasciare a 0 la pinza e l&apos;alimentatore per usare i loro, o scegliere un altro numero.</source>
        <translation>未插入导纱器：第 %1 路上的导纱器 %2（%3）使用%4和%5；其他选择也会改变它们。将夹线器和送纱器保留为 0 以使用它们的设置，或选择其他编号。</translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: la sua pinza cadrebbe fuori dal disegno, al rango %1 (i ranghi vanno da 1 a %2).</source>
        <translation>未插入导纱器：其夹线器将落在图案之外的第 %1 行（行号范围为 1 到 %2）。</translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeManager</name>
    <message>
        <source>il file è danneggiato (%1)</source>
        <translation>文件已损坏（%1）</translation>
    </message>
    <message>
        <source>il file è della macchina &quot;%1&quot;, il progetto della macchina &quot;%2&quot;</source>
        <translation>文件属于机器“%1”，项目属于机器“%2”</translation>
    </message>
    <message>
        <source>il file è della configurazione &quot;%1&quot; (finezza %2, diametro %3), il progetto della configurazione &quot;%4&quot; (finezza %5, diametro %6)</source>
        <translation>文件属于配置“%1”（针距 %2，直径 %3），项目属于配置“%4”（针距 %5，直径 %6）</translation>
    </message>
    <message>
        <source>il file ha %1 aghi, il progetto %2</source>
        <translation>文件有 %1 针，项目有 %2 针</translation>
    </message>
    <message>
        <source>il file ha %1 cadute, il progetto %2</source>
        <translation>文件有 %1 路，项目有 %2 路</translation>
    </message>
    <message>
        <source>%1 ranghi non formano passi di %2 cadute</source>
        <translation>%1 行不能构成 %2 路的步</translation>
    </message>
    <message>
        <source>le celle maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation>线圈单元与 %1 行 %2 针不符</translation>
    </message>
    <message>
        <source>le informazioni maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation>线圈信息与 %1 行 %2 针不符</translation>
    </message>
    <message>
        <source>un comando punto è fuori dai ranghi del file</source>
        <translation>某个点命令超出文件的行范围</translation>
    </message>
    <message>
        <source>un comando alimentatore è fuori dai ranghi del file</source>
        <translation>某个送纱器命令超出文件的行范围</translation>
    </message>
    <message>
        <source>un comando di passo è fuori dai passi del file</source>
        <translation>某个步命令超出文件的步范围</translation>
    </message>
    <message>
        <source>una striscia è fuori dai passi del file</source>
        <translation>某个条带超出文件的步范围</translation>
    </message>
    <message>
        <source>le associazioni dei passi sono più dei passi</source>
        <translation>步关联多于步数</translation>
    </message>
    <message>
        <source>indice di associazione %1 non valido</source>
        <translation>关联索引 %1 无效</translation>
    </message>
    <message>
        <source>nome di modulo non valido</source>
        <translation type="vanished">模块名称无效</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>File comandi manuali (*.ofm)</source>
        <translation>手动命令文件 (*.ofm)</translation>
    </message>
    <message>
        <source>il file non è leggibile</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>i passi %1-%2 non sono nel progetto (%3 passi) o nel file (%4 passi)</source>
        <translation>步 %1-%2 不在项目（%3 步）或文件（%4 步）中</translation>
    </message>
    <message>
        <source>caduta %1 non valida</source>
        <translation>路 %1 无效</translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - Pinza %3 %4 - Ago %5 - Rango %6
</source>
        <translation>路 %1 - 导纱器 %2 - 夹线器 %3 %4 - 针 %5 - 行 %6
</translation>
    </message>
    <message>
        <source>Apre</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Chiude</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - %3 %4 - Ago %5 - Rango %6
</source>
        <translation>路 %1 - 导纱器 %2 - %3 %4 - 针 %5 - 行 %6
</translation>
    </message>
    <message>
        <source>la cartella non può essere letta</source>
        <translation>无法读取该文件夹</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è disponibile.</source>
        <translation>项目的归档文件夹不可用。</translation>
    </message>
    <message>
        <source>%1: esiste già</source>
        <translation>%1：已存在</translation>
    </message>
    <message>
        <source>I moduli importati non sono stati scritti nella cartella d&apos;archivio %1:
%2</source>
        <translation>导入的模块未写入归档文件夹 %1：
%2</translation>
    </message>
    <message>
        <source>Importazione passi:</source>
        <translation>步骤导入：</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation>送纱器命令 %1（针 %2，行 %3）不再将针 %5、行 %6 指定为%4：%7。</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation>点命令 %1（针 %2，行 %3）不再将针 %5、行 %6 指定为%4：%7。</translation>
    </message>
    <message>
        <source>lì non c&apos;è più il comando</source>
        <translation>该处的命令已不存在</translation>
    </message>
    <message>
        <source>il comando lì non lo nomina</source>
        <translation>该处的命令未指定它</translation>
    </message>
    <message>
        <source>il comando importato lì non lo nomina</source>
        <translation>导入到该处的命令未指定它</translation>
    </message>
    <message>
        <source>Annulla importazione:</source>
        <translation>导入已撤销：</translation>
    </message>
</context>
<context>
    <name>QProjectScsManager</name>
    <message>
        <source>Un&apos;acquisizione SCS è già in corso.
Attendere che sia conclusa prima di importarne un&apos;altra.</source>
        <translation>SCS 采集正在进行中。
请等待其完成后再导入另一个。</translation>
    </message>
    <message>
        <source>Seleziona Archivio Usb</source>
        <translation>选择 USB 存档</translation>
    </message>
    <message>
        <source>Nessun collegamento con il processo server.</source>
        <translation>与服务器进程没有连接。</translation>
    </message>
    <message>
        <source>Programma %1 non trovato.</source>
        <translation>未找到程序 %1。</translation>
    </message>
    <message>
        <source>Errore ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation>从机器接收采集数据时出错。
无法执行导入！</translation>
    </message>
    <message>
        <source>Time Out ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation>从机器接收采集数据超时。
无法执行导入！</translation>
    </message>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation>SCS 导入采集数据</translation>
    </message>
    <message>
        <source>File %1 non trovato</source>
        <translation>未找到文件 %1</translation>
    </message>
    <message>
        <source>Acquisizione importata: le zone SCS sono in controllo taglia</source>
        <translation>采集数据已导入：SCS 区域处于尺寸控制状态</translation>
    </message>
</context>
<context>
    <name>QProjectView</name>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation>  X:%1  Y:%2  </translation>
    </message>
    <message>
        <source>Colore %1</source>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>第 %1 路</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Undo bitmap nulla</source>
        <translation>撤销：位图为空</translation>
    </message>
    <message>
        <source>Redo bitmap nulla</source>
        <translation>重做：位图为空</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Taglia il comando Taglia</source>
        <translation>剪切命令</translation>
    </message>
    <message>
        <source>&amp;Inserisci</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Inserisci il comando Inserisci</source>
        <translation>插入命令</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copia il comando Copia</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>I&amp;ncolla</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Incolla il comando Incolla</source>
        <translation>粘贴命令</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Elimina il comando Elimina</source>
        <translation>删除命令</translation>
    </message>
    <message>
        <source>&amp;Sposta</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Sposta il comando Sposta</source>
        <translation>移动命令</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>取消(&amp;N)</translation>
    </message>
    <message>
        <source>Guidafili Caduta</source>
        <translation>该路导纱器</translation>
    </message>
    <message>
        <source>Inserimento camme</source>
        <translation>插入三角</translation>
    </message>
    <message>
        <source>In una zona a 4 cadute non è possibile inserire camme</source>
        <translation>在 4 路区域中不能插入三角</translation>
    </message>
    <message>
        <source>Attenzione:
 Nessun VellMap abbinato ai GF della caduta!</source>
        <translation>注意：
 没有 VellMap 与该路的导纱器匹配！</translation>
    </message>
    <message>
        <source>Impossibile spostare il comando in quella posizione</source>
        <translation type="vanished">无法将命令移动到该位置</translation>
    </message>
    <message>
        <source>
Rango:%1 - Ago:%2</source>
        <translation>
行:%1 - 针:%2</translation>
    </message>
    <message>
        <source> %1 - Gdf %2 - %3</source>
        <translation> %1 - 导纱器 %2 - %3</translation>
    </message>
    <message>
        <source> VellMap: %1</source>
        <translation> VellMap: %1</translation>
    </message>
    <message>
        <source> + Offset Colore</source>
        <translation> + 颜色偏移</translation>
    </message>
    <message>
        <source> + Offset movimento GDF</source>
        <translation> + 导纱器移动偏移</translation>
    </message>
    <message>
        <source>: Quota Uncini</source>
        <translation>: 钩子位置</translation>
    </message>
    <message>
        <source> %1 - Gf:%2 - Relax: %3</source>
        <translation> %1 - 导纱器:%2 - 松弛: %3</translation>
    </message>
    <message>
        <source>VellKnit- Quota: %1%2 - Cad:%3</source>
        <translation>VellKnit- 位置: %1%2 - 路:%3</translation>
    </message>
    <message>
        <source>VellMap n:%1 - Grammatura:%2 - Cad:%3</source>
        <translation>VellMap 号:%1 - 克重:%2 - 路:%3</translation>
    </message>
    <message>
        <source>VellShape n:%1 - Grammatura:%2 - Cad: %3</source>
        <translation>VellShape 号:%1 - 克重:%2 - 路: %3</translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un&apos;altra macchina o configurazione</source>
        <translation>拖动的区域属于另一台机器或配置</translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un altro piano</source>
        <translation>拖动的区域属于另一个平面</translation>
    </message>
    <message>
        <source>L&apos;area trascinata contiene colori non usati nel disegno</source>
        <translation>拖动的区域包含图案中未使用的颜色</translation>
    </message>
    <message>
        <source>L&apos;area trascinata non è più disponibile</source>
        <translation>拖动的区域已不可用</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Fine  </source>
        <translation>结束  </translation>
    </message>
    <message>
        <source>Attenzione:
Le zone contrassegnate sono protette !
Selezionare una zona non protetta.</source>
        <translation>注意：
标记的区域受保护！
请选择未受保护的区域。</translation>
    </message>
    <message>
        <source>Attenzione:
Il progetto è protetto o sotto controllo SCS.
I ranghi non si possono inserire o eliminare: i comandi macchina non seguirebbero i ranghi spostati.
Nessuna modifica è stata fatta.</source>
        <translation type="vanished">注意：
项目受保护或处于 SCS 控制下。
不能插入或删除行：机器命令不会跟随移动的行。
未做任何修改。</translation>
    </message>
    <message>
        <source>Numero dei ranghi da eliminare non valido. </source>
        <translation type="vanished">要删除的行数无效。 </translation>
    </message>
    <message>
        <source>Sopra %1 di troppo. </source>
        <translation type="vanished">上方多出 %1。 </translation>
    </message>
    <message>
        <source>Sotto %1 di troppo. </source>
        <translation type="vanished">下方多出 %1。 </translation>
    </message>
    <message>
        <source>Un Bordo deve essere almeno di %1 passi !</source>
        <translation>边口至少需要 %1 步！</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QSchemeView</name>
    <message>
        <source>Linee: </source>
        <translation>行：</translation>
    </message>
    <message>
        <source>Blocchi: </source>
        <translation>块：</translation>
    </message>
    <message>
        <source>Passi: </source>
        <translation>步：</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>QScsView</name>
    <message>
        <source>Zona</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Attenzione:
 Nell&apos;ultimo passo del disegno:
 -NON è possibile inserire una zona SCS!</source>
        <translation>注意：
 在图案的最后一步：
 -不能插入 SCS 区域！</translation>
    </message>
    <message>
        <source>Attenzione:
 Tra due zone SCS ci deve essere:
 -Almeno 1 passo di distanza!</source>
        <translation>注意：
 两个 SCS 区域之间必须：
 -至少相隔 1 步！</translation>
    </message>
</context>
<context>
    <name>QSideColumnFrame</name>
    <message>
        <source>Il progetto è protetto:
schema, scheletro e zone SCS non si possono modificare.</source>
        <translation>项目受保护：
方案、骨架和 SCS 区域不能修改。</translation>
    </message>
</context>
<context>
    <name>QSkelView</name>
    <message>
        <source>Passi: </source>
        <translation>步：</translation>
    </message>
    <message>
        <source>Guidafilo uncini: </source>
        <translation>钩针导纱器：</translation>
    </message>
    <message>
        <source>Rientro par. uncini </source>
        <translation>钩针部分退回 </translation>
    </message>
    <message>
        <source>ritardo : </source>
        <translation>延迟 ：</translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation>钩针双重装载</translation>
    </message>
    <message>
        <source>Carico uncini semplice</source>
        <translation>钩针单一装载</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Passo fine ^ </source>
        <translation>结束步 ^ </translation>
    </message>
    <message>
        <source>Passo inizio v </source>
        <translation>起始步 v </translation>
    </message>
    <message>
        <source>Passo fine v </source>
        <translation>结束步 v </translation>
    </message>
    <message>
        <source>Passo inizio ^ </source>
        <translation>起始步 ^ </translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>删除</translation>
    </message>
</context>
</TS>
