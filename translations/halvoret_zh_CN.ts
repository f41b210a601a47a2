<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackupDialogBase</name>
    <message>
        <source>Start(&amp;S)</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Backup Files (*.zip)</source>
        <translation>备份文件 (*.zip)</translation>
    </message>
    <message>
        <source>Backup.zip</source>
        <translation>备份.zip</translation>
    </message>
</context>
<context>
    <name>BackupSchedulePanel</name>
    <message>
        <source>Scheduled backups</source>
        <translation>计划备份</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Daily backup</source>
        <translation>每日备份(&amp;D)</translation>
    </message>
    <message>
        <source>Make a backup into the folder once a day: when the program closes, or at its first start of a day.</source>
        <translation>每天向该文件夹备份一次：在程序关闭时，或在当天首次启动时。</translation>
    </message>
    <message>
        <source>Backup &amp;folder:</source>
        <translation>备份文件夹(&amp;F)：</translation>
    </message>
    <message>
        <source>Backups &amp;kept:</source>
        <translation>保留的备份数(&amp;K)：</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>The backup settings could not be saved: %1.</source>
        <translation>无法保存备份设置：%1。</translation>
    </message>
</context>
<context>
    <name>CBtnsBar</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>档案</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CChildHistory</name>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Values by item</source>
        <translation>按项目列出的数值</translation>
    </message>
    <message>
        <source>History %1.csv</source>
        <translation>历史记录 %1.csv</translation>
    </message>
    <message>
        <source>History %1.pdf</source>
        <translation>历史记录 %1.pdf</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CChildList</name>
    <message>
        <source>Groups and persons</source>
        <translation>组和人员</translation>
    </message>
    <message>
        <source>Client Records</source>
        <translation>受测者记录</translation>
    </message>
    <message>
        <source>Group Records</source>
        <translation>组记录</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Add a tested person</source>
        <translation>添加受测者</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source> persons.csv</source>
        <translation> 人员.csv</translation>
    </message>
    <message>
        <source> results.csv</source>
        <translation> 结果.csv</translation>
    </message>
    <message>
        <source> record</source>
        <translation> 档案</translation>
    </message>
</context>
<context>
    <name>CChildPara</name>
    <message>
        <source>Test datetime:</source>
        <translation>检测时间：</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Return(&amp;E)</source>
        <translation>返回(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CChildReport</name>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Compositive Report</source>
        <translation>综合报告</translation>
    </message>
    <message>
        <source>Full Page(&amp;F)</source>
        <translation>整页(&amp;F)</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Save Report(&amp;S)</source>
        <translation>保存报告(&amp;S)</translation>
    </message>
    <message>
        <source>Return(&amp;R)</source>
        <translation>返回(&amp;R)</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Reports.zip</source>
        <translation>报告.zip</translation>
    </message>
    <message>
        <source>Save report to</source>
        <translation>报告保存到</translation>
    </message>
    <message>
        <source>Report archive (*.zip)</source>
        <translation>报告压缩包 (*.zip)</translation>
    </message>
    <message>
        <source>Results %1.csv</source>
        <translation>结果 %1.csv</translation>
    </message>
    <message>
        <source>Reports of test %1.pdf</source>
        <translation>检测 %1 的报告.pdf</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgAbout</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>CDlgBackup</name>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Ready to backup...</source>
        <translation>准备备份...</translation>
    </message>
</context>
<context>
    <name>CDlgPageSet</name>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Set headers and footers</source>
        <translation>设置页眉和页脚</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>Print page backgrounds (colours and pictures)</source>
        <translation>打印页面背景（颜色和图片）</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CDlgRestore</name>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Ready to restore...</source>
        <translation>准备还原...</translation>
    </message>
</context>
<context>
    <name>CDlgScheduledBackup</name>
    <message>
        <source>Daily backup</source>
        <translation>每日备份</translation>
    </message>
    <message>
        <source>Making the daily backup into %1...</source>
        <translation>正在向 %1 进行每日备份...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling the backup...</source>
        <translation>正在取消备份...</translation>
    </message>
</context>
<context>
    <name>CDlgSealedKey</name>
    <message>
        <source>Sealed backup</source>
        <translation>加密备份</translation>
    </message>
    <message>
        <source>This backup is sealed. Choose its key file and type the key file's passphrase.</source>
        <translation>此备份为加密备份。请选择其密钥文件，并输入密钥文件的口令。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Key file:</source>
        <translation>密钥文件：</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>口令：</translation>
    </message>
    <message>
        <source>Open key file</source>
        <translation>打开密钥文件</translation>
    </message>
    <message>
        <source>Key Files (*.key);;All Files (*)</source>
        <translation>密钥文件 (*.key);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>CDlgSetPref</name>
    <message>
        <source>Whether to display the
report reference:</source>
        <translation>是否显示
报告参考：</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Whether to display report
parameter description:</source>
        <translation>是否显示报告
参数说明：</translation>
    </message>
    <message>
        <source>Report abnormal results
Display Mode:</source>
        <translation>报告异常结果
显示方式：</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L)：</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>语言将在下次启动时更改。</translation>
    </message>
    <message>
        <source>The language could not be saved: %1</source>
        <translation>无法保存语言：%1</translation>
    </message>
</context>
<context>
    <name>CDlgSetRept</name>
    <message>
        <source>Display report setting</source>
        <translation>报告显示设置</translation>
    </message>
    <message>
        <source>The report of male</source>
        <translation>男性报告</translation>
    </message>
    <message>
        <source>The report of female</source>
        <translation>女性报告</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CDlgSetSens</name>
    <message>
        <source>Sensitivity adjustment</source>
        <translation>灵敏度调节</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>CDlgSetting</name>
    <message>
        <source>Personalization</source>
        <translation>个性化设置</translation>
    </message>
    <message>
        <source>Display Report Setting(&amp;R)</source>
        <translation>报告显示设置(&amp;R)</translation>
    </message>
    <message>
        <source>Preferences(&amp;S)</source>
        <translation>首选项(&amp;S)</translation>
    </message>
    <message>
        <source>Sensitivity Adjustment(&amp;L)</source>
        <translation>灵敏度调节(&amp;L)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CDlgSuggest</name>
    <message>
        <source>About the probably hidden problems</source>
        <translation>关于可能存在的潜在问题</translation>
    </message>
    <message>
        <source>About the problems of sub-health trends</source>
        <translation>关于亚健康趋势问题</translation>
    </message>
    <message>
        <source>Edit Expert Advice</source>
        <translation>编辑专家建议</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CEditClient</name>
    <message>
        <source>the tested person information</source>
        <translation>受测者信息</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>组(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>姓名(&amp;N)：</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>&amp;Birthday:</source>
        <translation>出生日期(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Height: (CM)</source>
        <translation>身高(&amp;H)：(CM)</translation>
    </message>
    <message>
        <source>&amp;Weight: (Kg)</source>
        <translation>体重(&amp;W)：(Kg)</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>电话(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Mobile:</source>
        <translation>手机(&amp;M)：</translation>
    </message>
    <message>
        <source>Emai&amp;l:</source>
        <translation>电子邮件(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Company:</source>
        <translation>单位(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Occupation:</source>
        <translation>职业(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Remark:</source>
        <translation>备注(&amp;R)：</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CEditGroup</name>
    <message>
        <source>Group Info</source>
        <translation>组信息</translation>
    </message>
    <message>
        <source>Group &amp;Name:</source>
        <translation>组名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Remark:</source>
        <translation>备注(&amp;R)：</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CEditSearch</name>
    <message>
        <source>Search tested person</source>
        <translation>查找受测者</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>姓名(&amp;N)：</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>&amp;Height: (cm)</source>
        <translation>身高(&amp;H)：(cm)</translation>
    </message>
    <message>
        <source>&amp;Weight: (kg)</source>
        <translation>体重(&amp;W)：(kg)</translation>
    </message>
    <message>
        <source>&amp;Mobile:</source>
        <translation>手机(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>电话(&amp;T)：</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>单位(&amp;O)：</translation>
    </message>
    <message>
        <source>Occu&amp;pation:</source>
        <translation>职业(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>Persons found</source>
        <translation>找到的人员</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Search(&amp;S)</source>
        <translation>查找(&amp;S)</translation>
    </message>
    <message>
        <source>Select(&amp;C)</source>
        <translation>选择(&amp;C)</translation>
    </message>
    <message>
        <source>Clear(&amp;U)</source>
        <translation>清除(&amp;U)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CExplorer</name>
    <message>
        <source>Report page</source>
        <translation>报告页面</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Web page, complete (*.htm *.html);;Web archive, single file (*.mhtml)</source>
        <translation>网页，完整 (*.htm *.html);;网页归档，单个文件 (*.mhtml)</translation>
    </message>
</context>
<context>
    <name>CFullPage</name>
    <message>
        <source>Full Page View</source>
        <translation>整页视图</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Preview(&amp;V)</source>
        <translation>预览(&amp;V)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CHelpView</name>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
</context>
<context>
    <name>CImportPersons</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>身高</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>体重</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>文件中的行</translation>
    </message>
</context>
<context>
    <name>CMainWave</name>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Newest points at %1</source>
        <translation>最新的点位于 %1</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Processing information, please wait...</source>
        <translation>正在处理信息，请稍候...</translation>
    </message>
</context>
<context>
    <name>CTabPage0</name>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>身高：</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>体重：</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>手机：</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>职业：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>CTabPage1</name>
    <message>
        <source>Tests of the person</source>
        <translation>该人员的检测</translation>
    </message>
    <message>
        <source>Get Report(&amp;E)</source>
        <translation>获取报告(&amp;E)</translation>
    </message>
    <message>
        <source>Del Report(&amp;D)</source>
        <translation>删除报告(&amp;D)</translation>
    </message>
    <message>
        <source>Comparative(&amp;F)</source>
        <translation>对比(&amp;F)</translation>
    </message>
</context>
<context>
    <name>CTestTip</name>
    <message>
        <source>Place your pulse on the silver buttons to start the test</source>
        <translation>请将手腕脉搏处放在银色按钮上以开始检测</translation>
    </message>
    <message>
        <source>Start Test(&amp;Y)</source>
        <translation>开始检测(&amp;Y)</translation>
    </message>
    <message>
        <source>Cancel Test(&amp;N)</source>
        <translation>取消检测(&amp;N)</translation>
    </message>
</context>
<context>
    <name>CTesting</name>
    <message>
        <source>Start(&amp;R)</source>
        <translation>开始(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Test animation</source>
        <translation>检测动画</translation>
    </message>
    <message>
        <source>Test stage</source>
        <translation>检测阶段</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Newest stroke %1 pixels</source>
        <translation>最新笔画 %1 像素</translation>
    </message>
</context>
<context>
    <name>PersonFormParts</name>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>hv</name>
    <message>
        <source>usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>wrote %1</source>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>工作站</translation>
    </message>
    <message>
        <source>OPERATOR</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>PERSON</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>GROUP</source>
        <translation>组</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>the trail could not be read: %1</source>
        <translation>无法读取操作记录：%1</translation>
    </message>
    <message>
        <source>%1 entries were written to %2.</source>
        <translation>已将 %1 个条目写入 %2。</translation>
    </message>
    <message>
        <source>No entry of the trail fits.</source>
        <translation>操作记录中没有符合条件的条目。</translation>
    </message>
    <message>
        <source>%1 refused to let this role read the register: %2</source>
        <translation>%1 拒绝让此角色读取登记库：%2</translation>
    </message>
    <message>
        <source>%1 does not hold the register: %2. Create it with halvoret-admin init-db URL or migrate FILE URL.</source>
        <translation>%1 中没有登记库：%2。请用 halvoret-admin init-db URL 或 migrate FILE URL 创建登记库。</translation>
    </message>
    <message>
        <source>note: %1 is set in this environment and names the register ahead of %2.</source>
        <translation>注意：%1 已在此环境中设置，其指定的登记库优先于 %2。</translation>
    </message>
    <message>
        <source>cannot connect to %1: %2</source>
        <translation>无法连接到 %1：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a database URL</source>
        <translation>%1 不是数据库 URL</translation>
    </message>
    <message>
        <source>%1 names no server: this station uses %2 again.</source>
        <translation>%1 未指定服务器：此工作站改回使用 %2。</translation>
    </message>
    <message>
        <source>the URL holds a password, and passwords are never stored. Leave it out: the program asks for it, or libpq finds it in ~/.pgpass.</source>
        <translation>该 URL 中含有密码，而密码从不保存。请将其省略：程序会询问密码，或由 libpq 在 ~/.pgpass 中查找。</translation>
    </message>
    <message>
        <source>write it as postgresql://ROLE@HOST/DATABASE, for example postgresql://station@server/halvoret?sslmode=verify-full</source>
        <translation>请写成 postgresql://ROLE@HOST/DATABASE 的形式，例如 postgresql://station@server/halvoret?sslmode=verify-full</translation>
    </message>
    <message>
        <source>%1 now names %2: this station uses it from the program's next start.</source>
        <translation>%1 现在指定 %2：此工作站将从程序下次启动时起使用它。</translation>
    </message>
    <message>
        <source>would erase person %1: %2 tests, %3 value rows</source>
        <translation>将清除人员 %1：%2 次检测，%3 行数值</translation>
    </message>
    <message>
        <source>erased person %1: %2 tests, %3 value rows</source>
        <translation>已清除人员 %1：%2 次检测，%3 行数值</translation>
    </message>
    <message>
        <source>would erase person %1: %2 tests (%3), %4 value rows</source>
        <translation>将清除人员 %1：%2 次检测（%3），%4 行数值</translation>
    </message>
    <message>
        <source>erased person %1: %2 tests (%3), %4 value rows</source>
        <translation>已清除人员 %1：%2 次检测（%3），%4 行数值</translation>
    </message>
    <message>
        <source>would erase %1 persons, %2 tests, %3 value rows</source>
        <translation>将清除 %1 名人员、%2 次检测、%3 行数值</translation>
    </message>
    <message>
        <source>erased %1 persons, %2 tests, %3 value rows, %4 pages</source>
        <translation>已清除 %1 名人员、%2 次检测、%3 行数值、%4 个页面</translation>
    </message>
    <message>
        <source>the persons cannot be read (%1)</source>
        <translation>无法读取人员（%1）</translation>
    </message>
    <message>
        <source>kept person %1: no test and no date of registration in the register</source>
        <translation>保留了人员 %1：登记库中既没有检测，也没有登记日期</translation>
    </message>
    <message>
        <source>erase deletes persons with their tests, values and pages for good; nothing was changed. Run it again with --yes to confirm, or with --dry-run to list them.</source>
        <translation>erase 会永久删除人员及其检测、数值和页面；未做任何更改。请加上 --yes 再次运行以确认，或加上 --dry-run 以列出这些人员。</translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>未清除任何内容。</translation>
    </message>
    <message>
        <source>the rights of %1 were not granted: %2</source>
        <translation>未向 %1 授予权限：%2</translation>
    </message>
    <message>
        <source>granted %1 the rights of a station on %2</source>
        <translation>已向 %1 授予工作站对 %2 的权限</translation>
    </message>
    <message>
        <source>created the register in %1</source>
        <translation>已在 %1 中创建登记库</translation>
    </message>
    <message>
        <source>create the delivered database: a new file (never overwrites one), or the tables and rows in an empty server database; --station-role grants a server role the rights a station needs (also on a register made earlier)</source>
        <translation>创建随附的数据库：一个新文件（绝不覆盖已有文件），或在空的服务器数据库中创建表和行；--station-role 向服务器角色授予工作站所需的权限（对先前创建的登记库也适用）</translation>
    </message>
    <message>
        <source>check that a server holds the register and this role can read it, then write its URL to halvoret.ini; --local goes back to DataBase/DataBase.mdb</source>
        <translation>检查服务器上是否有登记库且此角色可以读取它，然后将其 URL 写入 halvoret.ini；--local 改回使用 DataBase/DataBase.mdb</translation>
    </message>
    <message>
        <source>copy the register of a database file into an empty server database in one transaction, every key kept, every table's row count checked</source>
        <translation>在一个事务中将数据库文件中的登记库复制到空的服务器数据库中，保留所有键，并检查每个表的行数</translation>
    </message>
    <message>
        <source>analyse a test: write its report pages to Reports/ and its summary rows</source>
        <translation>分析一次检测：将其报告页面写入 Reports/，并写入其汇总行</translation>
    </message>
    <message>
        <source>analyse a test and write the composite report and all its reports into one PDF file, with header, footer and page numbers (an existing FILE is replaced only once the new one is complete)</source>
        <translation>分析一次检测，并将综合报告及其所有报告写入一个 PDF 文件，带页眉、页脚和页码（已有的 FILE 仅在新文件完成后才会被替换）</translation>
    </message>
    <message>
        <source>write a person's values across all analysed tests into one PDF file: a page per report (or only report N) with a chart and a table per item, with header, footer and page numbers; tests never analysed are left out</source>
        <translation>将一个人员在所有已分析检测中的数值写入一个 PDF 文件：每份报告一页（或仅报告 N），每个项目一张图表和一个表格，带页眉、页脚和页码；从未分析的检测不包括在内</translation>
    </message>
    <message>
        <source>analyse a test and print the same document as pdf on a print server queue (NAME, else the default one); waits until the server reports the job printed, and ends with exit status 1 and the reason when it fails or the printer is stopped</source>
        <translation>分析一次检测，并在打印服务器的队列（NAME，否则为默认队列）上打印与 pdf 相同的文档；等待服务器报告作业已打印；失败或打印机已停止时，以退出状态 1 结束并给出原因</translation>
    </message>
    <message>
        <source>write everything stored about a person into a new FOLDER (never over an existing one): the person, the tests, every value, the summaries and the trail entries as CSV files, and one PDF per analysed test</source>
        <translation>将有关一个人员存储的所有内容写入新的 FOLDER（绝不覆盖已有文件夹）：人员、检测、每个数值、汇总和操作记录条目以 CSV 文件形式写出，每次已分析的检测另写一个 PDF</translation>
    </message>
    <message>
        <source>write a backup archive of the register (an existing ZIP is replaced only once the new one is complete); a damaged database is packed all the same, with a warning and exit status 3</source>
        <translation>写出登记库的备份压缩包（已有的 ZIP 仅在新文件完成后才会被替换）；损坏的数据库也照样打包，但会给出警告并以退出状态 3 结束</translation>
    </message>
    <message>
        <source>make today's backup into the folder set in halvoret.ini ([Backup] Folder=, Keep=), for a timer or a cron job: nothing is done when today's has been made; the backup is read back and checked and the oldest beyond Keep are removed; a failure is printed and said by the program at its next start</source>
        <translation>向 halvoret.ini 中设置的文件夹（[Backup] Folder=, Keep=）进行今天的备份，供定时器或 cron 任务使用：如果今天的备份已经完成，则不执行任何操作；备份会被回读并检查，超出 Keep 数量的最旧备份会被删除；失败会被打印出来，并由程序在下次启动时告知</translation>
    </message>
    <message>
        <source>replace the register by the database in a backup archive; --yes confirms the replacement (run it while the program is closed); a sealed archive needs --key and the key file's passphrase, asked on the terminal or read from standard input</source>
        <translation>用备份压缩包中的数据库替换登记库；--yes 确认替换（请在程序关闭时运行）；加密压缩包需要 --key 和密钥文件的口令，口令在终端询问或从标准输入读取</translation>
    </message>
    <message>
        <source>make a key pair: every backup from now on is sealed to its public key, kept in the register; the secret key goes to KEYFILE (a new file), sealed with a passphrase asked twice on the terminal or read from standard input</source>
        <translation>创建一个密钥对：从现在起，每个备份都用其公钥加密，公钥保存在登记库中；私钥写入 KEYFILE（一个新文件），并用口令加密，口令在终端询问两次或从标准输入读取</translation>
    </message>
    <message>
        <source>forget the backup key: backups are plain zip archives again</source>
        <translation>舍弃备份密钥：备份重新成为普通 zip 压缩包</translation>
    </message>
    <message>
        <source>import the persons of a CSV file into a group (its name, or # and its GroupID): every row, or none when any row is not valid</source>
        <translation>将 CSV 文件中的人员导入一个组（组名称，或 # 加其 GroupID）：导入所有行；只要有任何一行无效，则一行也不导入</translation>
    </message>
    <message>
        <source>write a CSV file: a group's persons, a test's results, the latest results of a group's persons, or every stored value of a person's tests</source>
        <translation>写出 CSV 文件：一个组的人员、一次检测的结果、一个组中各人员的最新结果，或一个人员所有检测中存储的每个数值</translation>
    </message>
    <message>
        <source>bring a server register made by an earlier version up to this one, in one transaction: the tables of accounts and trail, the group roles halvoret_operator and halvoret_admin with their rights, and the trail's function (run it as the register's owner)</source>
        <translation>在一个事务中将由较早版本创建的服务器登记库升级到当前版本：账户表和操作记录表、组角色 halvoret_operator 和 halvoret_admin 及其权限，以及操作记录的函数（请以登记库所有者的身份运行）</translation>
    </message>
    <message>
        <source>erase a person for good: the person, every test, the values stored under them and their report and comparison pages, in one transaction; prints the keys and counts erased (--dry-run only lists them)</source>
        <translation>在一个事务中永久清除一个人员：该人员、每次检测、其下存储的数值及其报告和对比页面；打印已清除的键和数量（--dry-run 仅列出它们）</translation>
    </message>
    <message>
        <source>the same for every person whose newest test is older than the day, or, without tests, whose first trail entry is; persons with neither are kept and listed</source>
        <translation>对最新检测早于该日期的每个人员执行同样操作；没有检测的人员则以其第一条操作记录条目为准；两者皆无的人员予以保留并列出</translation>
    </message>
    <message>
        <source>add an operator account (the first must be an admin); its password, of at least 10 characters, is asked twice on the terminal, or read once from standard input with --password-stdin</source>
        <translation>添加一个操作员账户（第一个账户必须是 admin）；其密码至少 10 个字符，在终端询问两次，或使用 --password-stdin 从标准输入读取一次</translation>
    </message>
    <message>
        <source>list the operator accounts with role and state</source>
        <translation>列出操作员账户及其角色和状态</translation>
    </message>
    <message>
        <source>stop an account from signing in, or let it again (accounts are never deleted; the last active admin stays)</source>
        <translation>禁止某个账户登录，或重新允许其登录（账户从不删除；最后一个有效的 admin 账户会保留）</translation>
    </message>
    <message>
        <source>set a new password for an account, asked as for add</source>
        <translation>为账户设置新密码，询问方式与 add 相同</translation>
    </message>
    <message>
        <source>list the trail of who did what and when, for one person or from a day on (UTC), or write it to a CSV file</source>
        <translation>列出谁在何时做了什么的操作记录，可针对某一人员或从某一天 (UTC) 起，或将其写入 CSV 文件</translation>
    </message>
    <message>
        <source>check the chain of every entry of the trail: prints "intact: N entries", or names the first entry that does not fit and ends with exit status 3</source>
        <translation>检查操作记录中每个条目的链：打印“完好：N 个条目”，或指出第一个不相符的条目并以退出状态 3 结束</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>The command-line companion of Halvoret, for operators and scripts. It works in
the current folder like the program itself (DataBase/DataBase.mdb, Reports/).
Once the register has operator accounts, every command but init-db signs in
first and runs only what the operator's role permits.</source>
        <translation>Halvoret 的命令行配套工具，供操作员和脚本使用。它与程序本身一样在
当前文件夹中工作（DataBase/DataBase.mdb、Reports/）。
登记库一旦有了操作员账户，除 init-db 外的每个命令都会先登录，
并且只执行该操作员的角色所允许的操作。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>sign in as the operator account NAME (given before the command); the password is asked on the terminal</source>
        <translation>以操作员账户 NAME 登录（在命令之前给出）；密码在终端询问</translation>
    </message>
    <message>
        <source>read the sign-in password from the first line of standard input instead; a command that reads a password of its own from standard input takes the next line</source>
        <translation>改为从标准输入的第一行读取登录密码；自身也从标准输入读取密码的命令将读取下一行</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>退出状态：</translation>
    </message>
    <message>
        <source>  0 on success, 1 when the command failed or was refused (the reason is
  printed), 2 for a command line that is not understood; a backup of a damaged
  database that was written all the same, and a trail whose chain is broken
  (audit --verify), end with 3.</source>
        <translation>  成功时为 0；命令失败或被拒绝时为 1（会打印
  原因）；命令行无法识别时为 2；对已损坏的数据库仍然写出了备份，
  以及操作记录的链条已断开
  （audit --verify）时，以 3 结束。</translation>
    </message>
    <message>
        <source>[answered No]</source>
        <translation>[回答：否]</translation>
    </message>
    <message>
        <source>unknown command '%1'</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>there is no database file %1</source>
        <translation>不存在数据库文件 %1</translation>
    </message>
    <message>
        <source>%1 is not a register: %2</source>
        <translation>%1 不是登记库：%2</translation>
    </message>
    <message>
        <source>Nothing was migrated: restore the latest backup into the file first.</source>
        <translation>未迁移任何内容：请先将最新的备份还原到该文件中。</translation>
    </message>
    <message>
        <source>refusing to migrate into %1: it already holds tables of the register (%2 ...); migrate needs an empty database</source>
        <translation>拒绝迁移到 %1：其中已含有登记库的表（%2 ...）；migrate 需要一个空数据库</translation>
    </message>
    <message>
        <source>the migration failed, nothing was written: %1</source>
        <translation>迁移失败，未写入任何内容：%1</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1：%2 行</translation>
    </message>
    <message>
        <source>migrated %1 to %2: %3 tables, %4 rows, every key kept</source>
        <translation>已将 %1 迁移到 %2：%3 个表，%4 行，所有键均保留</translation>
    </message>
    <message>
        <source>the role is admin or operator, not '%1'</source>
        <translation>角色应为 admin 或 operator，而不是“%1”</translation>
    </message>
    <message>
        <source>added the %1 %2</source>
        <translation>已添加%1 %2</translation>
    </message>
    <message>
        <source>the password of %1 was changed</source>
        <translation>已更改 %1 的密码</translation>
    </message>
    <message>
        <source>enabled %1</source>
        <translation>已启用 %1</translation>
    </message>
    <message>
        <source>disabled %1</source>
        <translation>已停用 %1</translation>
    </message>
    <message>
        <source>the accounts could not be read: %1</source>
        <translation>无法读取账户：%1</translation>
    </message>
    <message>
        <source>The register has no operator accounts: nobody needs to sign in.</source>
        <translation>登记库中没有操作员账户：无需任何人登录。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>ROLE</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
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
        <source>%1 was not given: type it on the terminal, or give it on standard input with --password-stdin.</source>
        <translation>未提供 %1：请在终端中输入，或使用 --password-stdin 从标准输入提供。</translation>
    </message>
    <message>
        <source>standard input ended before %1.</source>
        <translation>标准输入在读到 %1 之前已结束。</translation>
    </message>
    <message>
        <source>the password of %1</source>
        <translation>%1 的密码</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>%1 的密码: </translation>
    </message>
    <message>
        <source>the two %1 differ; nothing was changed.</source>
        <translation>两次输入的%1不一致；未做任何更改。</translation>
    </message>
    <message>
        <source>the new password of %1</source>
        <translation>%1 的新密码</translation>
    </message>
    <message>
        <source>passwords</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>New password of %1: </source>
        <translation>%1 的新密码: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>再次输入相同的密码: </translation>
    </message>
    <message>
        <source>the passphrase of the key file</source>
        <translation>密钥文件的口令</translation>
    </message>
    <message>
        <source>passphrases</source>
        <translation>口令</translation>
    </message>
    <message>
        <source>Passphrase of the new key file: </source>
        <translation>新密钥文件的口令: </translation>
    </message>
    <message>
        <source>The same passphrase again: </source>
        <translation>再次输入相同的口令: </translation>
    </message>
    <message>
        <source>the passphrase of %1</source>
        <translation>%1 的口令</translation>
    </message>
    <message>
        <source>Passphrase of %1: </source>
        <translation>%1 的口令: </translation>
    </message>
    <message>
        <source>wrote %1 (%2 pages)</source>
        <translation>已写入 %1（%2 页）</translation>
    </message>
    <message>
        <source>printed %1 pages on %2 (job %3)</source>
        <translation>已在 %2 上打印 %1 页（作业 %3）</translation>
    </message>
    <message>
        <source>this halvoret-admin was built without the Qt layer (HALVORET_BUILD_UI=OFF), which renders the pages; nothing was written.</source>
        <translation>此 halvoret-admin 在构建时未包含用于呈现页面的 Qt 层（HALVORET_BUILD_UI=OFF）；未写入任何内容。</translation>
    </message>
    <message>
        <source>[Yes: --yes given]</source>
        <translation>[是：已给出 --yes]</translation>
    </message>
    <message>
        <source>restore replaces %1 with the database in %2; nothing was changed. Run it again with --yes to confirm.</source>
        <translation>restore 会用 %2 中的数据库替换 %1；未做任何更改。请加上 --yes 再次运行以确认。</translation>
    </message>
    <message>
        <source>Restore finished: %1 now holds the database of %2.</source>
        <translation>还原完成：%1 现在含有 %2 的数据库。</translation>
    </message>
    <message>
        <source>cannot tell who may use the register, its operator accounts cannot be read: %1</source>
        <translation>无法确定谁可以使用登记库，因为无法读取其操作员账户：%1</translation>
    </message>
    <message>
        <source>Nothing was done.</source>
        <translation>未执行任何操作。</translation>
    </message>
    <message>
        <source>note: the register has no operator accounts; nobody needs to sign in.</source>
        <translation>注意：登记库中没有操作员账户；无需任何人登录。</translation>
    </message>
    <message>
        <source>the register has operator accounts: sign in with --operator NAME before the command (the password is asked on the terminal, or read from standard input with --password-stdin). Nothing was done.</source>
        <translation>登记库中有操作员账户：请在命令前使用 --operator NAME 登录（密码将在终端中询问，或使用 --password-stdin 从标准输入读取）。未执行任何操作。</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>%1 的密码: </translation>
    </message>
    <message>
        <source>(a register in a file is upgraded by the program when it starts)</source>
        <translation>（文件中的登记库由程序在启动时升级）</translation>
    </message>
    <message>
        <source>%1 does not hold the register: %2</source>
        <translation>%1 中没有登记库：%2</translation>
    </message>
    <message>
        <source>the version of the register on %1 could not be read: %2</source>
        <translation>无法读取 %1 上登记库的版本：%2</translation>
    </message>
    <message>
        <source>the register on %1 was not upgraded, nothing was changed: %2</source>
        <translation>%1 上的登记库未升级，未做任何更改：%2</translation>
    </message>
    <message>
        <source>The register on %1 is at version %2 already; the group roles halvoret_operator, halvoret_admin and halvoret_sign_in were granted their rights anew.</source>
        <translation>%1 上的登记库已是版本 %2；已重新向组角色 halvoret_operator、halvoret_admin 和 halvoret_sign_in 授予其权限。</translation>
    </message>
    <message>
        <source>The register on %1 was upgraded from version %2 to %3.</source>
        <translation>%1 上的登记库已从版本 %2 升级到 %3。</translation>
    </message>
    <message>
        <source>The name or the password is not right.</source>
        <translation>姓名或密码不正确。</translation>
    </message>
    <message>
        <source>Sign in first.</source>
        <translation>请先登录。</translation>
    </message>
    <message>
        <source>The first account must be an administrator.</source>
        <translation>第一个账户必须是管理员。</translation>
    </message>
    <message>
        <source>The last active administrator cannot be disabled.</source>
        <translation>最后一个有效的管理员账户不能停用。</translation>
    </message>
    <message>
        <source>An operator's name cannot be empty.</source>
        <translation>操作员姓名不能为空。</translation>
    </message>
    <message>
        <source>An operator's name must be valid UTF-8 text.</source>
        <translation>操作员姓名必须是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>An operator's name cannot hold control characters (tabs, line breaks).</source>
        <translation>操作员姓名不能包含控制字符（制表符、换行符）。</translation>
    </message>
    <message>
        <source>The operator accounts cannot be read: </source>
        <translation>无法读取操作员账户: </translation>
    </message>
    <message>
        <source>An operator's name may be at most 63 bytes long; this one has %1.</source>
        <translation>操作员名称最长为 63 个字节；此名称有 %1 个字节。</translation>
    </message>
    <message>
        <source>A password must have at least %1 characters.</source>
        <translation>密码至少须有 %1 个字符。</translation>
    </message>
    <message>
        <source>An operator named "%1" already exists.</source>
        <translation>名为“%1”的操作员已存在。</translation>
    </message>
    <message>
        <source>There is no operator named "%1".</source>
        <translation>没有名为“%1”的操作员。</translation>
    </message>
    <message>
        <source>Operator "%1" added as %2.</source>
        <translation>已添加操作员“%1”，角色为%2。</translation>
    </message>
    <message>
        <source>Operator "%1" enabled.</source>
        <translation>已启用操作员“%1”。</translation>
    </message>
    <message>
        <source>Operator "%1" disabled.</source>
        <translation>已停用操作员“%1”。</translation>
    </message>
    <message>
        <source>The password of operator "%1" has been changed.</source>
        <translation>已更改操作员“%1”的密码。</translation>
    </message>
    <message>
        <source>The server already has a role named "%1".</source>
        <translation>服务器上已有名为“%1”的角色。</translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation>无法对密码进行哈希处理。</translation>
    </message>
    <message>
        <source>%1 is a register of version %2, made by a newer program; this program reads registers up to version %3. Install the newer program to use it.</source>
        <translation>%1 是版本 %2 的登记库，由较新的程序创建；本程序只能读取版本 %3 及以下的登记库。请安装较新的程序后再使用它。</translation>
    </message>
    <message>
        <source>%1 is a register of version %2; this program needs version %3. The register's owner must upgrade it first with: halvoret-admin upgrade-db URL</source>
        <translation>%1 是版本 %2 的登记库；本程序需要版本 %3。登记库的所有者必须先用以下命令升级它：halvoret-admin upgrade-db URL</translation>
    </message>
    <message>
        <source>%1 is a register of version %2; this program needs version %3 and upgrades it when it starts.</source>
        <translation>%1 是版本 %2 的登记库；本程序需要版本 %3，并会在启动时将其升级。</translation>
    </message>
    <message>
        <source>The version of the register %1 cannot be read: %2</source>
        <translation>无法读取登记库 %1 的版本：%2</translation>
    </message>
    <message>
        <source>The register %1 was upgraded to version %3 for this program. The register as it was before is kept in %2.</source>
        <translation>登记库 %1 已为本程序升级到版本 %3。升级前的登记库保存在 %2 中。</translation>
    </message>
    <message>
        <source>The register %1 could not be upgraded and is left as it was: %2</source>
        <translation>登记库 %1 无法升级，保持原样：%2</translation>
    </message>
    <message>
        <source>register and change persons</source>
        <translation>登记和修改人员</translation>
    </message>
    <message>
        <source>run a test</source>
        <translation>进行检测</translation>
    </message>
    <message>
        <source>analyse a test</source>
        <translation>分析检测</translation>
    </message>
    <message>
        <source>view reports</source>
        <translation>查看报告</translation>
    </message>
    <message>
        <source>print reports</source>
        <translation>打印报告</translation>
    </message>
    <message>
        <source>export the results of a test</source>
        <translation>导出检测结果</translation>
    </message>
    <message>
        <source>change settings</source>
        <translation>更改设置</translation>
    </message>
    <message>
        <source>delete persons</source>
        <translation>删除人员</translation>
    </message>
    <message>
        <source>delete tests</source>
        <translation>删除检测</translation>
    </message>
    <message>
        <source>import persons</source>
        <translation>导入人员</translation>
    </message>
    <message>
        <source>export the register</source>
        <translation>导出登记库</translation>
    </message>
    <message>
        <source>write a person's record</source>
        <translation>写出人员档案</translation>
    </message>
    <message>
        <source>back up the register</source>
        <translation>备份登记库</translation>
    </message>
    <message>
        <source>restore the register</source>
        <translation>还原登记库</translation>
    </message>
    <message>
        <source>connect or move the register</source>
        <translation>连接或迁移登记库</translation>
    </message>
    <message>
        <source>manage operator accounts</source>
        <translation>管理操作员账户</translation>
    </message>
    <message>
        <source>erase persons</source>
        <translation>清除人员</translation>
    </message>
    <message>
        <source>manage the backup key</source>
        <translation>管理备份密钥</translation>
    </message>
    <message>
        <source>do this</source>
        <translation>执行此操作</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Sign in to %1.</source>
        <translation>请先登录，才能%1。</translation>
    </message>
    <message>
        <source>Only an administrator may %1.</source>
        <translation>只有管理员才能%1。</translation>
    </message>
    <message>
        <source>the trail entry could not be written (%1)</source>
        <translation>无法写入操作记录条目（%1）</translation>
    </message>
    <message>
        <source>The action was not carried out: %1.</source>
        <translation>操作未执行：%1。</translation>
    </message>
    <message>
        <source>The trail cannot be read (%1).</source>
        <translation>无法读取操作记录（%1）。</translation>
    </message>
    <message>
        <source>intact: %1 entries</source>
        <translation>完好：%1 个条目</translation>
    </message>
    <message>
        <source>entry %1: altered (its hash does not match its content)</source>
        <translation>条目 %1：已被修改（其哈希值与内容不符）</translation>
    </message>
    <message>
        <source>entry %1: inserted (the entry after it follows the one before it)</source>
        <translation>条目 %1：系插入的条目（其后一个条目与其前一个条目相衔接）</translation>
    </message>
    <message>
        <source>entry %1: an entry before it was removed or altered (its previous hash does not fit)</source>
        <translation>条目 %1：其之前的某个条目已被删除或修改（其前一哈希值不符）</translation>
    </message>
    <message>
        <source>tests: %1</source>
        <translation>检测：%1</translation>
    </message>
    <message>
        <source>persons: %1</source>
        <translation>人员：%1</translation>
    </message>
    <message>
        <source>%1, rows: %2</source>
        <translation>%1，行数：%2</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Substandard</source>
        <translation>低于标准</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Over stander</source>
        <translation>高于标准</translation>
    </message>
    <message>
        <source>1.The componential analysis of body</source>
        <translation>1.人体成分分析</translation>
    </message>
    <message>
        <source>Componential classification</source>
        <translation>成分分类</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Body moisture</source>
        <translation>身体水分</translation>
    </message>
    <message>
        <source>Muscle volume</source>
        <translation>肌肉量</translation>
    </message>
    <message>
        <source>Lean body weight</source>
        <translation>去脂体重</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>体重</translation>
    </message>
    <message>
        <source>(1)Intracellular Fluid (L)</source>
        <translation>(1)细胞内液 (L)</translation>
    </message>
    <message>
        <source>(2)Extracellular Fluid(L)</source>
        <translation>(2)细胞外液 (L)</translation>
    </message>
    <message>
        <source>(6)Body moisture=(1)+(2)=</source>
        <translation>(6)身体水分=(1)+(2)=</translation>
    </message>
    <message>
        <source>(3)Protein(Kg)</source>
        <translation>(3)蛋白质 (Kg)</translation>
    </message>
    <message>
        <source>(7)Muscle volume=(6)+(3)=</source>
        <translation>(7)肌肉量=(6)+(3)=</translation>
    </message>
    <message>
        <source>(4)Inorganic substance(Kg)</source>
        <translation>(4)无机盐 (Kg)</translation>
    </message>
    <message>
        <source>(8)Lean body weight=(7)+(4)=</source>
        <translation>(8)去脂体重=(7)+(4)=</translation>
    </message>
    <message>
        <source>(5)Body fat(Kg)</source>
        <translation>(5)体脂肪 (Kg)</translation>
    </message>
    <message>
        <source>&amp;nbsp;(9)Weight=(8)+(5)=</source>
        <translation>&amp;nbsp;(9)体重=(8)+(5)=</translation>
    </message>
    <message>
        <source>2.Fat analysis</source>
        <translation>2.脂肪分析</translation>
    </message>
    <message>
        <source>1.Height(Cm)</source>
        <translation>1.身高 (Cm)</translation>
    </message>
    <message>
        <source>The average of height of male adult is 169cm, and of female is 158cm.</source>
        <translation>成年男性平均身高为 169cm，成年女性为 158cm。</translation>
    </message>
    <message>
        <source>A common estimate of a son's adult height: (father's height + mother's height) x 1.08 / 2 (cm).</source>
        <translation>儿子成年身高的常用估算方法：（父亲身高 + 母亲身高）x 1.08 / 2 (cm)。</translation>
    </message>
    <message>
        <source>A common estimate of a daughter's adult height: (father's height x 0.923 + mother's height) / 2 (cm).</source>
        <translation>女儿成年身高的常用估算方法：（父亲身高 x 0.923 + 母亲身高）/ 2 (cm)。</translation>
    </message>
    <message>
        <source>2.Weight(Kg)</source>
        <translation>2.体重 (Kg)</translation>
    </message>
    <message>
        <source>The way to calculate the standard body weight in World Health Organization</source>
        <translation>世界卫生组织的标准体重计算方法</translation>
    </message>
    <message>
        <source>Male:(height(cm)-80)*70% </source>
        <translation>男性：(身高(cm)-80)*70% </translation>
    </message>
    <message>
        <source>Female:(height(cm)-70)*60%.</source>
        <translation>女性：(身高(cm)-70)*60%。</translation>
    </message>
    <message>
        <source>3.Muscle mass</source>
        <translation>3.肌肉量</translation>
    </message>
    <message>
        <source>The muscle is 35%-48% of weight.</source>
        <translation>肌肉占体重的 35%-48%。</translation>
    </message>
    <message>
        <source>Muscle uses energy even at rest, so more muscle raises the basal metabolism, the energy the body needs to keep its functions going while resting.</source>
        <translation>肌肉在静息时也消耗能量，因此肌肉越多，基础代谢越高；基础代谢是身体在静息状态下维持各项功能所需的能量。</translation>
    </message>
    <message>
        <source>4.Body fat content</source>
        <translation>4.体脂肪含量</translation>
    </message>
    <message>
        <source>Body fat content in healthy human: male 14%~20% , female 17%~24%.</source>
        <translation>健康人体的体脂肪含量：男性 14%~20%，女性 17%~24%。</translation>
    </message>
    <message>
        <source>5.Body fat percentage</source>
        <translation>5.体脂百分比</translation>
    </message>
    <message>
        <source>The body fat percentage is the share of fat in the body weight; it is usually 14~20% for men and 17%~24% for women.</source>
        <translation>体脂百分比是脂肪占体重的比例；男性通常为 14~20%，女性为 17%~24%。</translation>
    </message>
    <message>
        <source>Above 25% for men or 30% for women is commonly counted as overweight, and above 30% for men or 35% for women as obesity.</source>
        <translation>男性超过 25% 或女性超过 30% 通常被视为超重，男性超过 30% 或女性超过 35% 被视为肥胖。</translation>
    </message>
    <message>
        <source>6.Ratio of abdominal fat</source>
        <translation>6.腹部脂肪比例</translation>
    </message>
    <message>
        <source>The waist-hip ratio is the waist girth divided by the hip girth; a ratio above 1.0 for men or above 0.85 for women means that fat is stored mainly around the abdomen.</source>
        <translation>腰臀比是腰围除以臀围；男性超过 1.0 或女性超过 0.85，表示脂肪主要储存在腹部周围。</translation>
    </message>
    <message>
        <source>3.Nourishment</source>
        <translation>3.营养状况</translation>
    </message>
    <message>
        <source>Obesity degree of body(ODB)</source>
        <translation>肥胖度 (ODB)</translation>
    </message>
    <message>
        <source>Body mass index (BMI)</source>
        <translation>体重指数 (BMI)</translation>
    </message>
    <message>
        <source>Basal metabolism rate(BMR)</source>
        <translation>基础代谢率 (BMR)</translation>
    </message>
    <message>
        <source>Body cell mass (BCM)</source>
        <translation>身体细胞量 (BCM)</translation>
    </message>
    <message>
        <source>BMI-- body mass index:</source>
        <translation>BMI——体重指数：</translation>
    </message>
    <message>
        <source>Low weight</source>
        <translation>体重过低</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>超重</translation>
    </message>
    <message>
        <source>Early obesity</source>
        <translation>肥胖前期</translation>
    </message>
    <message>
        <source>One-level obesity</source>
        <translation>一级肥胖</translation>
    </message>
    <message>
        <source>Two-level obesity</source>
        <translation>二级肥胖</translation>
    </message>
    <message>
        <source>Three-level obesity</source>
        <translation>三级肥胖</translation>
    </message>
    <message>
        <source>BMR (unit:Calorie)</source>
        <translation>BMR（单位：千卡）</translation>
    </message>
    <message>
        <source>The basal metabolism rate is the energy the body uses in a day at complete rest to keep breathing, circulation and body temperature going. It grows with weight and height and falls slowly with age.</source>
        <translation>基础代谢率是身体在完全静息状态下一天内维持呼吸、循环和体温所消耗的能量。它随体重和身高增加而升高，并随年龄增长而缓慢下降。</translation>
    </message>
    <message>
        <source>4.Integrated Assessment</source>
        <translation>4.综合评估</translation>
    </message>
    <message>
        <source>High weight</source>
        <translation>体重偏高</translation>
    </message>
    <message>
        <source>Low muscles type</source>
        <translation>低肌肉型</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>普通型</translation>
    </message>
    <message>
        <source>Muscles type</source>
        <translation>肌肉型</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>不足</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Excess</source>
        <translation>过量</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>蛋白质</translation>
    </message>
    <message>
        <source>Fattiness</source>
        <translation>脂肪</translation>
    </message>
    <message>
        <source>Inorganic salt</source>
        <translation>无机盐</translation>
    </message>
    <message>
        <source>Upper and lower balance</source>
        <translation>上下均衡</translation>
    </message>
    <message>
        <source>Symmetery</source>
        <translation>对称性</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>5.Weight control</source>
        <translation>5.体重控制</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>目标体重</translation>
    </message>
    <message>
        <source>Weight control</source>
        <translation>体重控制</translation>
    </message>
    <message>
        <source>Fat control</source>
        <translation>脂肪控制</translation>
    </message>
    <message>
        <source>Muscle control</source>
        <translation>肌肉控制</translation>
    </message>
    <message>
        <source>1. The target weight is the standard weight for the height.</source>
        <translation>1. 目标体重是与身高相应的标准体重。</translation>
    </message>
    <message>
        <source>2. The weight control is the difference between the target weight and the present weight: a negative figure is weight to lose, a positive one weight to gain.</source>
        <translation>2. 体重控制是目标体重与当前体重之差：负数表示需要减去的体重，正数表示需要增加的体重。</translation>
    </message>
    <message>
        <source>3. The fat control is the part of that difference that concerns body fat.</source>
        <translation>3. 脂肪控制是该差值中与体脂肪相关的部分。</translation>
    </message>
    <message>
        <source>4. The muscle control is the part of that difference that concerns muscle.</source>
        <translation>4. 肌肉控制是该差值中与肌肉相关的部分。</translation>
    </message>
    <message>
        <source>6.Body form Assessment</source>
        <translation>6.体型评估</translation>
    </message>
    <message>
        <source>Body form Assessment</source>
        <translation>体型评估</translation>
    </message>
    <message>
        <source>Standard declaration: &gt;=70 means pass,&gt;=80 means fine ,&gt;=90 means excellent.</source>
        <translation>评分标准：&gt;=70 为合格，&gt;=80 为良好，&gt;=90 为优秀。</translation>
    </message>
    <message>
        <source>Blood Viscosity</source>
        <translation>血液黏稠度</translation>
    </message>
    <message>
        <source>Cholesterol Crystal</source>
        <translation>胆固醇结晶</translation>
    </message>
    <message>
        <source>Blood Fat</source>
        <translation>血脂</translation>
    </message>
    <message>
        <source>Vascular Resistance</source>
        <translation>血管阻力</translation>
    </message>
    <message>
        <source>Vascular Elasticity</source>
        <translation>血管弹性</translation>
    </message>
    <message>
        <source>Myocardial Blood Demand</source>
        <translation>心肌供血需求量</translation>
    </message>
    <message>
        <source>Myocardial Blood Perfusion Volume</source>
        <translation>心肌血液灌注量</translation>
    </message>
    <message>
        <source>Myocardial Oxygen Consumption</source>
        <translation>心肌耗氧量</translation>
    </message>
    <message>
        <source>Stroke Volume</source>
        <translation>每搏输出量</translation>
    </message>
    <message>
        <source>Left Ventricular Ejection Impedance</source>
        <translation>左心室射血阻抗</translation>
    </message>
    <message>
        <source>Left Ventricular Effective Pump Power</source>
        <translation>左心室有效泵力</translation>
    </message>
    <message>
        <source>Coronary Artery Elasticity</source>
        <translation>冠状动脉弹性</translation>
    </message>
    <message>
        <source>Coronary Perfusion Pressure</source>
        <translation>冠状动脉灌注压</translation>
    </message>
    <message>
        <source>Cerebral Blood Vessel Elasticity</source>
        <translation>脑血管弹性</translation>
    </message>
    <message>
        <source>Brain Tissue Blood Supply Status</source>
        <translation>脑组织供血状况</translation>
    </message>
    <message>
        <source>Pepsin Secretion Coefficient</source>
        <translation>胃蛋白酶分泌系数</translation>
    </message>
    <message>
        <source>Gastric Peristalsis Function Coefficient</source>
        <translation>胃蠕动功能系数</translation>
    </message>
    <message>
        <source>Gastric Absorption Function Coefficient</source>
        <translation>胃吸收功能系数</translation>
    </message>
    <message>
        <source>Small Intestine Peristalsis Function Coefficient</source>
        <translation>小肠蠕动功能系数</translation>
    </message>
    <message>
        <source>Small Intestine Absorption Function Coefficient</source>
        <translation>小肠吸收功能系数</translation>
    </message>
    <message>
        <source>Protein Metabolism</source>
        <translation>蛋白质代谢</translation>
    </message>
    <message>
        <source>Energy Production Function</source>
        <translation>能量生成功能</translation>
    </message>
    <message>
        <source>Detoxification Function</source>
        <translation>解毒功能</translation>
    </message>
    <message>
        <source>Bile Secretion Function</source>
        <translation>胆汁分泌功能</translation>
    </message>
    <message>
        <source>Liver Fat Content</source>
        <translation>肝脏脂肪含量</translation>
    </message>
    <message>
        <source>Serum Globulin (A/G)</source>
        <translation>血清球蛋白 (A/G)</translation>
    </message>
    <message>
        <source>Total Bilirubin (TBIL)</source>
        <translation>总胆红素 (TBIL)</translation>
    </message>
    <message>
        <source>Alkaline Phosphatase (ALP)</source>
        <translation>碱性磷酸酶 (ALP)</translation>
    </message>
    <message>
        <source>Serum Total Bile Acid (TBA)</source>
        <translation>血清总胆汁酸 (TBA)</translation>
    </message>
    <message>
        <source>Bilirubin (DBIL)</source>
        <translation>胆红素 (DBIL)</translation>
    </message>
    <message>
        <source>Insulin</source>
        <translation>胰岛素</translation>
    </message>
    <message>
        <source>Pancreatic Polypeptide (PP)</source>
        <translation>胰多肽 (PP)</translation>
    </message>
    <message>
        <source>Glucagon</source>
        <translation>胰高血糖素</translation>
    </message>
    <message>
        <source>Urobilinogen Index</source>
        <translation>尿胆原指数</translation>
    </message>
    <message>
        <source>Uric acid Index</source>
        <translation>尿酸指数</translation>
    </message>
    <message>
        <source>Blood urea nitrogen(BUN) Index</source>
        <translation>血尿素氮 (BUN) 指数</translation>
    </message>
    <message>
        <source>Proteinuria Index</source>
        <translation>蛋白尿指数</translation>
    </message>
    <message>
        <source>Vital Capacity VC</source>
        <translation>肺活量 VC</translation>
    </message>
    <message>
        <source>Total Lung Capacity TLC</source>
        <translation>肺总量 TLC</translation>
    </message>
    <message>
        <source>Airway Resistance RAM</source>
        <translation>气道阻力 RAM</translation>
    </message>
    <message>
        <source>Arterial Oxygen Content PaCO2</source>
        <translation>动脉血氧含量 PaCO2</translation>
    </message>
    <message>
        <source>Status of Brain Tissue Blood Supply</source>
        <translation>脑组织供血状况</translation>
    </message>
    <message>
        <source>Cerebral Arteriosclerosis</source>
        <translation>脑动脉硬化</translation>
    </message>
    <message>
        <source>Functional Status of Cranial Nerve</source>
        <translation>脑神经功能状况</translation>
    </message>
    <message>
        <source>Sentiment Index</source>
        <translation>情绪指数</translation>
    </message>
    <message>
        <source>Memory Index(ZS)</source>
        <translation>记忆指数 (ZS)</translation>
    </message>
    <message>
        <source>Osteoclast Coefficient</source>
        <translation>破骨细胞系数</translation>
    </message>
    <message>
        <source>Amount of Calcium Loss</source>
        <translation>钙流失量</translation>
    </message>
    <message>
        <source>Degree of Bone Hyperplasia</source>
        <translation>骨质增生程度</translation>
    </message>
    <message>
        <source>Degree of Osteoporosis</source>
        <translation>骨质疏松程度</translation>
    </message>
    <message>
        <source>Bone Mineral Density</source>
        <translation>骨密度</translation>
    </message>
    <message>
        <source>Degree of Cervical Calcification</source>
        <translation>颈椎钙化程度</translation>
    </message>
    <message>
        <source>Degree of Lumbar Calcification</source>
        <translation>腰椎钙化程度</translation>
    </message>
    <message>
        <source>Bone Hyperplasia Coefficient</source>
        <translation>骨质增生系数</translation>
    </message>
    <message>
        <source>Osteoporosis Coefficient</source>
        <translation>骨质疏松系数</translation>
    </message>
    <message>
        <source>Rheumatism Coefficient</source>
        <translation>风湿系数</translation>
    </message>
    <message>
        <source>Coefficient of Insulin Secretion</source>
        <translation>胰岛素分泌系数</translation>
    </message>
    <message>
        <source>Blood Sugar Coefficient</source>
        <translation>血糖系数</translation>
    </message>
    <message>
        <source>Urine Sugar Coefficient</source>
        <translation>尿糖系数</translation>
    </message>
    <message>
        <source>Response Ability</source>
        <translation>反应能力</translation>
    </message>
    <message>
        <source>Mental Power</source>
        <translation>脑力</translation>
    </message>
    <message>
        <source>Water Shortage</source>
        <translation>缺水</translation>
    </message>
    <message>
        <source>Hypoxia</source>
        <translation>缺氧</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>酸碱度 (PH)</translation>
    </message>
    <message>
        <source>Heavy Metal</source>
        <translation>重金属</translation>
    </message>
    <message>
        <source>Stimulating Beverage</source>
        <translation>刺激性饮料</translation>
    </message>
    <message>
        <source>Electromagnetic Radiation</source>
        <translation>电磁辐射</translation>
    </message>
    <message>
        <source>Tobacco / Nicotine</source>
        <translation>烟草/尼古丁</translation>
    </message>
    <message>
        <source>Toxic Pesticide Residue</source>
        <translation>有毒农药残留</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>钙</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>铁</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>锌</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>硒</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>磷</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>钾</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>镁</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>铜</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>钴</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>锰</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>碘</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>镍</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>氟</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>钼</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>钒</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>锡</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>硅</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>锶</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>硼</translation>
    </message>
    <message>
        <source>Degree of Prostatic Hyperplasia</source>
        <translation>前列腺增生程度</translation>
    </message>
    <message>
        <source>Degree of Prostatic Calcification</source>
        <translation>前列腺钙化程度</translation>
    </message>
    <message>
        <source>Prostatitis Syndrome</source>
        <translation>前列腺炎综合征</translation>
    </message>
    <message>
        <source>Testosterone</source>
        <translation>睾酮</translation>
    </message>
    <message>
        <source>Gonadotropin</source>
        <translation>促性腺激素</translation>
    </message>
    <message>
        <source>Erection Transmitter</source>
        <translation>勃起递质</translation>
    </message>
    <message>
        <source>Female Hormone</source>
        <translation>雌激素</translation>
    </message>
    <message>
        <source>Prolactin</source>
        <translation>催乳素</translation>
    </message>
    <message>
        <source>Progesterone</source>
        <translation>孕酮</translation>
    </message>
    <message>
        <source>Vaginitis coefficient</source>
        <translation>阴道炎系数</translation>
    </message>
    <message>
        <source>PID coefficient</source>
        <translation>盆腔炎 (PID) 系数</translation>
    </message>
    <message>
        <source>Appendicitis coefficient</source>
        <translation>附件炎系数</translation>
    </message>
    <message>
        <source>Cervicitis coefficient</source>
        <translation>宫颈炎系数</translation>
    </message>
    <message>
        <source>Ovarian cyst coefficient</source>
        <translation>卵巢囊肿系数</translation>
    </message>
    <message>
        <source>Skin Free Radical Index</source>
        <translation>皮肤自由基指数</translation>
    </message>
    <message>
        <source>Skin Collagen Index</source>
        <translation>皮肤胶原蛋白指数</translation>
    </message>
    <message>
        <source>Skin Grease Index</source>
        <translation>皮肤油脂指数</translation>
    </message>
    <message>
        <source>Skin Immunity Index</source>
        <translation>皮肤免疫指数</translation>
    </message>
    <message>
        <source>Skin Moisture Index</source>
        <translation>皮肤水分指数</translation>
    </message>
    <message>
        <source>Skin Moisture Loss</source>
        <translation>皮肤水分流失量</translation>
    </message>
    <message>
        <source>Skin Red Blood Trace Index</source>
        <translation>皮肤红血丝指数</translation>
    </message>
    <message>
        <source>Skin Elasticity Index</source>
        <translation>皮肤弹性指数</translation>
    </message>
    <message>
        <source>Skin Melanin Index</source>
        <translation>皮肤黑色素指数</translation>
    </message>
    <message>
        <source>Skin Horniness Index</source>
        <translation>皮肤角质指数</translation>
    </message>
    <message>
        <source>Thyroid secretion index</source>
        <translation>甲状腺分泌指数</translation>
    </message>
    <message>
        <source>Parathyroid hormone secretion index</source>
        <translation>甲状旁腺激素分泌指数</translation>
    </message>
    <message>
        <source>Adrenal glands Index</source>
        <translation>肾上腺指数</translation>
    </message>
    <message>
        <source>Pituitary secretion index</source>
        <translation>垂体分泌指数</translation>
    </message>
    <message>
        <source>Pineal secretion index</source>
        <translation>松果体分泌指数</translation>
    </message>
    <message>
        <source>Thymus gland secretion index</source>
        <translation>胸腺分泌指数</translation>
    </message>
    <message>
        <source>Gland secretion index</source>
        <translation>性腺分泌指数</translation>
    </message>
    <message>
        <source>Lymph node Index</source>
        <translation>淋巴结指数</translation>
    </message>
    <message>
        <source>Tonsil immune Index</source>
        <translation>扁桃体免疫指数</translation>
    </message>
    <message>
        <source>Bone marrow Index</source>
        <translation>骨髓指数</translation>
    </message>
    <message>
        <source>Spleen index</source>
        <translation>脾脏指数</translation>
    </message>
    <message>
        <source>Thymus index</source>
        <translation>胸腺指数</translation>
    </message>
    <message>
        <source>Immunoglobulin index</source>
        <translation>免疫球蛋白指数</translation>
    </message>
    <message>
        <source>Respiratory immune Index</source>
        <translation>呼吸道免疫指数</translation>
    </message>
    <message>
        <source>Gastrointestinal immune Index</source>
        <translation>胃肠道免疫指数</translation>
    </message>
    <message>
        <source>Mucosa immune Index</source>
        <translation>黏膜免疫指数</translation>
    </message>
    <message>
        <source>Hyperplasia of mammary glands coefficient</source>
        <translation>乳腺增生系数</translation>
    </message>
    <message>
        <source>Acute mastitis coefficient</source>
        <translation>急性乳腺炎系数</translation>
    </message>
    <message>
        <source>Chronic mastitis coefficient</source>
        <translation>慢性乳腺炎系数</translation>
    </message>
    <message>
        <source>Endocrine dyscrasia coefficient</source>
        <translation>内分泌失调系数</translation>
    </message>
    <message>
        <source>Fibroadenoma of breast coefficient</source>
        <translation>乳腺纤维腺瘤系数</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>维生素 A</translation>
    </message>
    <message>
        <source>Vitamin B1</source>
        <translation>维生素 B1</translation>
    </message>
    <message>
        <source>Vitamin B2</source>
        <translation>维生素 B2</translation>
    </message>
    <message>
        <source>Vitamin B3</source>
        <translation>维生素 B3</translation>
    </message>
    <message>
        <source>Vitamin B6</source>
        <translation>维生素 B6</translation>
    </message>
    <message>
        <source>Vitamin B12</source>
        <translation>维生素 B12</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>维生素 C</translation>
    </message>
    <message>
        <source>Vitamin D3</source>
        <translation>维生素 D3</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>维生素 E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>维生素 K</translation>
    </message>
    <message>
        <source>Lysine</source>
        <translation>赖氨酸</translation>
    </message>
    <message>
        <source>Tryptophan</source>
        <translation>色氨酸</translation>
    </message>
    <message>
        <source>Phenylalanine</source>
        <translation>苯丙氨酸</translation>
    </message>
    <message>
        <source>Methionine</source>
        <translation>蛋氨酸</translation>
    </message>
    <message>
        <source>Threonine</source>
        <translation>苏氨酸</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>异亮氨酸</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>亮氨酸</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>缬氨酸</translation>
    </message>
    <message>
        <source>Histidine</source>
        <translation>组氨酸</translation>
    </message>
    <message>
        <source>Arginine</source>
        <translation>精氨酸</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>铅</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>汞</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>镉</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>铬</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>砷</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>锑</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>铊</translation>
    </message>
    <message>
        <source>Bacterial allergy</source>
        <translation>细菌过敏</translation>
    </message>
    <message>
        <source>Antibiotics</source>
        <translation>抗生素</translation>
    </message>
    <message>
        <source>Heterologous serum</source>
        <translation>异种血清</translation>
    </message>
    <message>
        <source>Cain mixture</source>
        <translation>卡因混合物</translation>
    </message>
    <message>
        <source>Epoxy</source>
        <translation>环氧树脂</translation>
    </message>
    <message>
        <source>Quinoline mix</source>
        <translation>喹啉混合物</translation>
    </message>
    <message>
        <source>Microbial infection</source>
        <translation>微生物感染</translation>
    </message>
    <message>
        <source>Ionizing radiation</source>
        <translation>电离辐射</translation>
    </message>
    <message>
        <source>Potassium dichromate</source>
        <translation>重铬酸钾</translation>
    </message>
    <message>
        <source>Kaba mixture</source>
        <translation>卡巴混合物</translation>
    </message>
    <message>
        <source>Animal hair</source>
        <translation>动物毛发</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>油漆</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>紫外线 (UV)</translation>
    </message>
    <message>
        <source>Formaldehyde</source>
        <translation>甲醛</translation>
    </message>
    <message>
        <source>Lanolin alcohol</source>
        <translation>羊毛脂醇</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>氯化物</translation>
    </message>
    <message>
        <source>Orbicularis muscle hypertrophy (eye index)</source>
        <translation>眼轮匝肌肥厚（眼袋指数）</translation>
    </message>
    <message>
        <source>Collagen wrinkle eye</source>
        <translation>胶原蛋白眼周皱纹</translation>
    </message>
    <message>
        <source>Skin pigmentation (dark circles index)</source>
        <translation>皮肤色素沉着（黑眼圈指数）</translation>
    </message>
    <message>
        <source>Lymphatic obstruction</source>
        <translation>淋巴阻塞</translation>
    </message>
    <message>
        <source>Relaxation under the vertical</source>
        <translation>下垂松弛</translation>
    </message>
    <message>
        <source>Edema</source>
        <translation>水肿</translation>
    </message>
    <message>
        <source>Eye cell activity</source>
        <translation>眼部细胞活性</translation>
    </message>
    <message>
        <source>Visual fatigue</source>
        <translation>视疲劳</translation>
    </message>
    <message>
        <source>Tolerance function</source>
        <translation>糖耐量功能</translation>
    </message>
    <message>
        <source>Lipid metabolism</source>
        <translation>脂质代谢</translation>
    </message>
    <message>
        <source>Brown adipose tissue function</source>
        <translation>褐色脂肪组织功能</translation>
    </message>
    <message>
        <source>Sleep Apnea</source>
        <translation>睡眠呼吸暂停</translation>
    </message>
    <message>
        <source>High insulin</source>
        <translation>高胰岛素</translation>
    </message>
    <message>
        <source>Bone alkaline phosphatase</source>
        <translation>骨碱性磷酸酶</translation>
    </message>
    <message>
        <source>Osteocalcin</source>
        <translation>骨钙素</translation>
    </message>
    <message>
        <source>Status of long bone healing</source>
        <translation>长骨愈合状况</translation>
    </message>
    <message>
        <source>Short bone cartilage healing situation</source>
        <translation>短骨软骨愈合状况</translation>
    </message>
    <message>
        <source>Epiphyseal line</source>
        <translation>骨骺线</translation>
    </message>
    <message>
        <source>Nicotinamide</source>
        <translation>烟酰胺</translation>
    </message>
    <message>
        <source>Biotin</source>
        <translation>生物素</translation>
    </message>
    <message>
        <source>Pantothenic acid</source>
        <translation>泛酸</translation>
    </message>
    <message>
        <source>Folic acid</source>
        <translation>叶酸</translation>
    </message>
    <message>
        <source>Coenzyme Q10</source>
        <translation>辅酶 Q10</translation>
    </message>
    <message>
        <source>Glutathione</source>
        <translation>谷胱甘肽</translation>
    </message>
    <message>
        <source>Semen volume</source>
        <translation>精液量</translation>
    </message>
    <message>
        <source>Liquefying time</source>
        <translation>液化时间</translation>
    </message>
    <message>
        <source>Number of sperms</source>
        <translation>精子数量</translation>
    </message>
    <message>
        <source>Sperm motility rate</source>
        <translation>精子活动率</translation>
    </message>
    <message>
        <source>Beta hormone</source>
        <translation>β 激素</translation>
    </message>
    <message>
        <source>Reflect protein</source>
        <translation>C 反应蛋白</translation>
    </message>
    <message>
        <source>Fibrinogen</source>
        <translation>纤维蛋白原</translation>
    </message>
    <message>
        <source>Sedimentation rate</source>
        <translation>血沉</translation>
    </message>
    <message>
        <source>Blood viscosity</source>
        <translation>血液黏稠度</translation>
    </message>
    <message>
        <source>Total cholesterol(TC)</source>
        <translation>总胆固醇 (TC)</translation>
    </message>
    <message>
        <source>Triglyceride(TG)</source>
        <translation>甘油三酯 (TG)</translation>
    </message>
    <message>
        <source>High-density lipoprotein(HDL-C)</source>
        <translation>高密度脂蛋白 (HDL-C)</translation>
    </message>
    <message>
        <source>Low-density lipoprotein(LDL-C)</source>
        <translation>低密度脂蛋白 (LDL-C)</translation>
    </message>
    <message>
        <source>Meutral fat(MB)</source>
        <translation>中性脂肪 (MB)</translation>
    </message>
    <message>
        <source>Circulating immune complex(CIC)</source>
        <translation>循环免疫复合物 (CIC)</translation>
    </message>
    <message>
        <source>Hand Tai Yin Lung Meridian</source>
        <translation>手太阴肺经</translation>
    </message>
    <message>
        <source>Hand Yangming Large Intestine Meridian</source>
        <translation>手阳明大肠经</translation>
    </message>
    <message>
        <source>Foot Yangming Stomach Meridian</source>
        <translation>足阳明胃经</translation>
    </message>
    <message>
        <source>Foot Tai Yin Lung Meridian</source>
        <translation>足太阴脾经</translation>
    </message>
    <message>
        <source>Hand Shao Yin Heart Sutra</source>
        <translation>手少阴心经</translation>
    </message>
    <message>
        <source>Hand the small intestine by the sun</source>
        <translation>手太阳小肠经</translation>
    </message>
    <message>
        <source>Bladder full sun</source>
        <translation>足太阳膀胱经</translation>
    </message>
    <message>
        <source>Foot Shao Yin Kidney</source>
        <translation>足少阴肾经</translation>
    </message>
    <message>
        <source>Pericardium by</source>
        <translation>手厥阴心包经</translation>
    </message>
    <message>
        <source>Hand-Shaoyang triple burner</source>
        <translation>手少阳三焦经</translation>
    </message>
    <message>
        <source>Foot Gallbladder</source>
        <translation>足少阳胆经</translation>
    </message>
    <message>
        <source>Foot Jue Yin Liver</source>
        <translation>足厥阴肝经</translation>
    </message>
    <message>
        <source>Jen mai</source>
        <translation>任脉</translation>
    </message>
    <message>
        <source>Governor meridian</source>
        <translation>督脉</translation>
    </message>
    <message>
        <source>Vital meridian</source>
        <translation>冲脉</translation>
    </message>
    <message>
        <source>Tai mai</source>
        <translation>带脉</translation>
    </message>
    <message>
        <source>Stroke index</source>
        <translation>每搏指数</translation>
    </message>
    <message>
        <source>Stroke volume(SV)</source>
        <translation>每搏输出量 (SV)</translation>
    </message>
    <message>
        <source>Heart peripheral resistance(TRR)</source>
        <translation>外周阻力 (TRR)</translation>
    </message>
    <message>
        <source>Vascular resistance</source>
        <translation>血管阻力</translation>
    </message>
    <message>
        <source>Blood vessel elasticity(AC)</source>
        <translation>血管弹性 (AC)</translation>
    </message>
    <message>
        <source>Pulse wave coefficient K</source>
        <translation>脉搏波系数 K</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen saturation(Sa)</source>
        <translation>脑血管血氧饱和度 (Sa)</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen volume(CaCO2)</source>
        <translation>脑血管血氧含量 (CaCO2)</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen presure(PaO2)</source>
        <translation>脑血管血氧分压 (PaO2)</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <source>Hair and skin</source>
        <translation>毛发与皮肤</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>内分泌系统</translation>
    </message>
    <message>
        <source>Circulatory system</source>
        <translation>循环系统</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>消化系统</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Motion systems</source>
        <translation>运动系统</translation>
    </message>
    <message>
        <source>Muscle Tissue</source>
        <translation>肌肉组织</translation>
    </message>
    <message>
        <source>Fat Metabolism</source>
        <translation>脂肪代谢</translation>
    </message>
    <message>
        <source>Detoxification and metabolism</source>
        <translation>解毒与代谢</translation>
    </message>
    <message>
        <source>Reproductive system</source>
        <translation>生殖系统</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>骨骼</translation>
    </message>
    <message>
        <source>Large intestine peristalsis function coefficient</source>
        <translation>大肠蠕动功能系数</translation>
    </message>
    <message>
        <source>Colonic absorption coefficient</source>
        <translation>结肠吸收系数</translation>
    </message>
    <message>
        <source>Intestinal bacteria coefficient</source>
        <translation>肠道菌群系数</translation>
    </message>
    <message>
        <source>Intraluminal pressure coefficient</source>
        <translation>肠腔内压系数</translation>
    </message>
    <message>
        <source>Free thyroxine (FT4)</source>
        <translation>游离甲状腺素 (FT4)</translation>
    </message>
    <message>
        <source>Thyroglobulin</source>
        <translation>甲状腺球蛋白</translation>
    </message>
    <message>
        <source>Anti-thyroglobulin antibodies</source>
        <translation>抗甲状腺球蛋白抗体</translation>
    </message>
    <message>
        <source>Three triiodothyronine (T3)</source>
        <translation>三碘甲状腺原氨酸 (T3)</translation>
    </message>
    <message>
        <source>An oxygen-hydroxy phenyl ethanol</source>
        <translation>羟苯乙醇胺</translation>
    </message>
    <message>
        <source>GE neurotransmitters</source>
        <translation>GE 神经递质</translation>
    </message>
    <message>
        <source>Vanilloid</source>
        <translation>香草酸</translation>
    </message>
    <message>
        <source>Creatine hormone</source>
        <translation>肌酸激素</translation>
    </message>
    <message>
        <source>Lumbar Fiber Protruding Dimension</source>
        <translation>腰椎纤维环突出程度</translation>
    </message>
    <message>
        <source>No Direction</source>
        <translation>无方向</translation>
    </message>
    <message>
        <source>Adhesion Degree of Shoulder Muscle</source>
        <translation>肩部肌肉粘连程度</translation>
    </message>
    <message>
        <source>Limbs Circulation Limit</source>
        <translation>四肢循环受限</translation>
    </message>
    <message>
        <source>Age of Ligament</source>
        <translation>韧带年龄</translation>
    </message>
    <message>
        <source>Normal(-)</source>
        <translation>正常(-)</translation>
    </message>
    <message>
        <source>Mildly Abnormal(+)</source>
        <translation>轻度异常(+)</translation>
    </message>
    <message>
        <source>Moderately Abnormal(++)</source>
        <translation>中度异常(++)</translation>
    </message>
    <message>
        <source>Severely Abnormal(+++)</source>
        <translation>重度异常(+++)</translation>
    </message>
    <message>
        <source>Health Scope</source>
        <translation>健康范围</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>偏高</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>阴性</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>阳性</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>偏酸</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>偏碱</translation>
    </message>
    <message>
        <source>Comprehensive Report Card</source>
        <translation>综合报告单</translation>
    </message>
    <message>
        <source>Blood viscosity describes how thick and sticky the blood is, that is how strongly it resists flowing through the vessels.</source>
        <translation>血液黏稠度描述血液的稠度和黏性，即血液在血管中流动时所受阻力的大小。</translation>
    </message>
    <message>
        <source>Cholesterol crystals are solid particles that can form when cholesterol comes out of solution; the term is used for fatty deposits in and along the vessel walls.</source>
        <translation>胆固醇结晶是胆固醇从溶液中析出时可能形成的固体颗粒；该术语用于指血管壁内及沿血管壁的脂质沉积。</translation>
    </message>
    <message>
        <source>Blood fat is a general name for the fatty substances carried in the blood, mainly cholesterol and triglycerides, which the body uses for energy and to build cells.</source>
        <translation>血脂是血液中所携带的脂类物质的总称，主要是胆固醇和甘油三酯，身体利用它们获取能量和构建细胞。</translation>
    </message>
    <message>
        <source>Vascular resistance is the opposition that the blood vessels offer to the flow of blood; it depends mainly on the width of the small arteries.</source>
        <translation>血管阻力是血管对血流产生的阻碍；它主要取决于小动脉的宽度。</translation>
    </message>
    <message>
        <source>Vascular elasticity is the ability of the vessel walls to stretch with each heartbeat and return to their shape, which smooths the flow of blood.</source>
        <translation>血管弹性是血管壁随每次心跳扩张并恢复原状的能力，它使血流更加平稳。</translation>
    </message>
    <message>
        <source>Myocardial blood demand is the amount of blood that the heart muscle itself needs for its work; it rises with heart rate and effort.</source>
        <translation>心肌供血需求量是心肌本身工作所需的血量；它随心率和体力负荷的增加而升高。</translation>
    </message>
    <message>
        <source>Myocardial blood perfusion volume is the amount of blood that reaches the heart muscle through the coronary arteries in a given time.</source>
        <translation>心肌血液灌注量是单位时间内经冠状动脉到达心肌的血量。</translation>
    </message>
    <message>
        <source>Myocardial oxygen consumption is the amount of oxygen that the heart muscle uses; it follows the workload of the heart.</source>
        <translation>心肌耗氧量是心肌消耗的氧量；它随心脏的工作负荷而变化。</translation>
    </message>
    <message>
        <source>Stroke volume is the amount of blood that the left ventricle pumps out with each beat.</source>
        <translation>每搏输出量是左心室每次搏动泵出的血量。</translation>
    </message>
    <message>
        <source>Left ventricular ejection impedance is the total opposition that the left ventricle has to overcome when it pushes blood into the aorta.</source>
        <translation>左心室射血阻抗是左心室将血液射入主动脉时必须克服的总阻力。</translation>
    </message>
    <message>
        <source>Left ventricular effective pump power is the useful work that the left ventricle does in moving blood into the circulation.</source>
        <translation>左心室有效泵力是左心室将血液推入循环时所做的有用功。</translation>
    </message>
    <message>
        <source>Coronary artery elasticity is the ability of the arteries that supply the heart muscle to widen and recoil with the flow of blood.</source>
        <translation>冠状动脉弹性是为心肌供血的动脉随血流扩张和回缩的能力。</translation>
    </message>
    <message>
        <source>Coronary perfusion pressure is the pressure difference that drives blood through the coronary arteries into the heart muscle, mainly while the heart relaxes between beats.</source>
        <translation>冠状动脉灌注压是推动血液经冠状动脉流入心肌的压力差，主要出现在心脏两次搏动之间的舒张期。</translation>
    </message>
    <message>
        <source>Cerebral blood vessel elasticity is the ability of the vessels of the brain to stretch and recoil, which helps to keep the blood flow of the brain steady.</source>
        <translation>脑血管弹性是脑部血管扩张和回缩的能力，有助于保持脑部血流稳定。</translation>
    </message>
    <message>
        <source>Brain tissue blood supply status describes how well blood, and with it oxygen and nutrients, reaches the tissue of the brain.</source>
        <translation>脑组织供血状况描述血液以及随之而来的氧气和营养物质到达脑组织的情况。</translation>
    </message>
    <message>
        <source>Pepsin is a digestive enzyme made in the stomach that starts the breakdown of protein; this coefficient refers to the level of its secretion.</source>
        <translation>胃蛋白酶是胃内产生的一种消化酶，开始分解蛋白质；该系数反映其分泌水平。</translation>
    </message>
    <message>
        <source>Gastric peristalsis is the wave-like movement of the stomach wall that mixes food with the digestive juices and moves it onward.</source>
        <translation>胃蠕动是胃壁的波浪状运动，它使食物与消化液混合并向前推进。</translation>
    </message>
    <message>
        <source>Gastric absorption refers to the small share of substances, such as water and some salts, that pass into the body through the lining of the stomach.</source>
        <translation>胃吸收是指少量物质（如水和某些盐类）经胃黏膜进入体内。</translation>
    </message>
    <message>
        <source>Small intestine peristalsis is the rhythmic muscle movement that pushes digested food along the small intestine.</source>
        <translation>小肠蠕动是推动已消化食物沿小肠前进的节律性肌肉运动。</translation>
    </message>
    <message>
        <source>Small intestine absorption is the uptake of nutrients from digested food through the lining of the small intestine, where most absorption takes place.</source>
        <translation>小肠吸收是经小肠黏膜从已消化的食物中摄取营养物质的过程，大部分吸收在此进行。</translation>
    </message>
    <message>
        <source>Protein metabolism covers how the body breaks down the proteins of food and builds its own proteins; the liver makes many of the proteins found in the blood.</source>
        <translation>蛋白质代谢包括身体分解食物中的蛋白质和合成自身蛋白质的过程；血液中的许多蛋白质由肝脏合成。</translation>
    </message>
    <message>
        <source>Energy production refers to the part the liver plays in storing sugar as glycogen and releasing it again to keep the body supplied with energy.</source>
        <translation>能量生成是指肝脏将糖以糖原形式储存并再次释放，以保证身体能量供应的作用。</translation>
    </message>
    <message>
        <source>Detoxification is the work of the liver in changing unwanted substances, from medicines to waste products, into forms that the body can remove.</source>
        <translation>解毒是指肝脏将从药物到代谢废物等不需要的物质转化为身体可以排出的形式。</translation>
    </message>
    <message>
        <source>Bile is a fluid made by the liver and stored in the gallbladder; it helps to digest and absorb fats.</source>
        <translation>胆汁是由肝脏生成、储存在胆囊中的液体；它有助于脂肪的消化和吸收。</translation>
    </message>
    <message>
        <source>Liver fat content describes how much fat is stored in the liver cells; a small amount is usual.</source>
        <translation>肝脏脂肪含量描述肝细胞中储存的脂肪量；少量脂肪属于常见情况。</translation>
    </message>
    <message>
        <source>Insulin is a hormone made by the pancreas that helps the cells take up sugar from the blood, which lowers the blood sugar level.</source>
        <translation>胰岛素是由胰腺分泌的一种激素，帮助细胞从血液中摄取糖分，从而降低血糖水平。</translation>
    </message>
    <message>
        <source>Pancreatic polypeptide is a hormone that the pancreas releases after meals; it takes part in regulating digestive secretions and appetite.</source>
        <translation>胰多肽是胰腺在进餐后释放的一种激素；它参与调节消化液分泌和食欲。</translation>
    </message>
    <message>
        <source>Glucagon is a hormone made by the pancreas that raises the blood sugar level, mainly by prompting the liver to release stored sugar.</source>
        <translation>胰高血糖素是由胰腺分泌的一种激素，主要通过促使肝脏释放储存的糖来升高血糖水平。</translation>
    </message>
    <message>
        <source>Urobilinogen is formed from bilirubin in the intestine; part of it returns to the blood and is passed in the urine.</source>
        <translation>尿胆原由胆红素在肠道中生成；其中一部分回到血液并随尿液排出。</translation>
    </message>
    <message>
        <source>Uric acid is a waste product formed when the body breaks down purines, substances found in cells and in many foods; the kidneys remove most of it.</source>
        <translation>尿酸是身体分解嘌呤时产生的代谢废物，嘌呤存在于细胞和许多食物中；大部分尿酸由肾脏排出。</translation>
    </message>
    <message>
        <source>Blood urea nitrogen is the nitrogen in the blood that comes from urea, a waste product of protein breakdown that the kidneys filter out.</source>
        <translation>血尿素氮是血液中来自尿素的氮，尿素是蛋白质分解产生的废物，由肾脏滤出。</translation>
    </message>
    <message>
        <source>Proteinuria means protein in the urine; the kidneys normally keep almost all protein in the blood.</source>
        <translation>蛋白尿是指尿液中含有蛋白质；正常情况下，肾脏几乎将所有蛋白质保留在血液中。</translation>
    </message>
    <message>
        <source>This term describes how well blood reaches the tissue of the brain and supplies it with oxygen and nutrients.</source>
        <translation>该术语描述血液到达脑组织并为其供应氧气和营养物质的情况。</translation>
    </message>
    <message>
        <source>Cerebral arteriosclerosis is a thickening and stiffening of the walls of the arteries that supply the brain.</source>
        <translation>脑动脉硬化是为大脑供血的动脉管壁增厚变硬。</translation>
    </message>
    <message>
        <source>The cranial nerves are the twelve pairs of nerves that leave the brain directly and serve the senses and the muscles of the head and neck.</source>
        <translation>脑神经是直接从大脑发出的十二对神经，支配感觉器官以及头颈部的肌肉。</translation>
    </message>
    <message>
        <source>The sentiment index is a general term for emotional state and mood.</source>
        <translation>情绪指数是对情绪状态和心境的概括性说法。</translation>
    </message>
    <message>
        <source>The memory index is a general term for the ability to take in, keep and recall information.</source>
        <translation>记忆指数是对接收、保持和回忆信息能力的概括性说法。</translation>
    </message>
    <message>
        <source>Osteoclasts are the cells that break down old bone tissue so that it can be replaced; this coefficient refers to their activity.</source>
        <translation>破骨细胞是分解旧骨组织以便其被替换的细胞；该系数反映其活性。</translation>
    </message>
    <message>
        <source>Calcium loss refers to calcium leaving the bones faster than it is laid down.</source>
        <translation>钙流失是指钙从骨骼中流失的速度快于其沉积的速度。</translation>
    </message>
    <message>
        <source>Bone hyperplasia is the growth of extra bone, often as bony spurs at the edges of joints.</source>
        <translation>骨质增生是指额外骨质的生长，常表现为关节边缘的骨刺。</translation>
    </message>
    <message>
        <source>Osteoporosis is a loss of bone mass and strength that makes the bones thinner and more fragile.</source>
        <translation>骨质疏松是骨量和骨强度的丧失，使骨骼变薄、变脆。</translation>
    </message>
    <message>
        <source>Bone mineral density is the amount of mineral, mainly calcium, in a given volume of bone; it is a general sign of bone strength.</source>
        <translation>骨密度是单位体积骨骼中矿物质（主要是钙）的含量；它是骨骼强度的一般标志。</translation>
    </message>
    <message>
        <source>Cervical calcification is the deposit of calcium in the soft tissues of the neck part of the spine, such as its ligaments and discs.</source>
        <translation>颈椎钙化是指钙沉积在脊柱颈段的软组织（如韧带和椎间盘）中。</translation>
    </message>
    <message>
        <source>Lumbar calcification is the deposit of calcium in the soft tissues of the lower part of the spine.</source>
        <translation>腰椎钙化是指钙沉积在脊柱下段的软组织中。</translation>
    </message>
    <message>
        <source>This coefficient refers to the growth of extra bone at the edges of joints and vertebrae.</source>
        <translation>该系数反映关节和椎骨边缘额外骨质的生长。</translation>
    </message>
    <message>
        <source>This coefficient refers to the loss of bone mass and strength that makes the bones more fragile.</source>
        <translation>该系数反映骨量和骨强度的丧失，这种丧失使骨骼更加脆弱。</translation>
    </message>
    <message>
        <source>Rheumatism is a general term for aches, stiffness and swelling of the joints, the muscles and the connective tissue.</source>
        <translation>风湿是对关节、肌肉和结缔组织疼痛、僵硬和肿胀的概括性说法。</translation>
    </message>
    <message>
        <source>Insulin secretion is the release of insulin by the pancreas, mainly in answer to a rise of the blood sugar after a meal.</source>
        <translation>胰岛素分泌是胰腺释放胰岛素的过程，主要是对餐后血糖升高的反应。</translation>
    </message>
    <message>
        <source>Blood sugar is the glucose carried in the blood, the main source of energy of the body; hormones keep it within a narrow range.</source>
        <translation>血糖是血液中携带的葡萄糖，是身体的主要能量来源；激素使其保持在较窄的范围内。</translation>
    </message>
    <message>
        <source>Urine sugar is glucose passed in the urine; the kidneys normally return nearly all glucose to the blood.</source>
        <translation>尿糖是随尿液排出的葡萄糖；正常情况下，肾脏几乎将所有葡萄糖送回血液。</translation>
    </message>
    <message>
        <source>Response ability is a general term for how quickly and accurately a person reacts to what they see, hear or feel.</source>
        <translation>反应能力是对一个人对所见、所闻或所感做出反应的速度和准确性的概括性说法。</translation>
    </message>
    <message>
        <source>Mental power is a general term for mental energy, concentration and the capacity for sustained mental work.</source>
        <translation>脑力是对精神能量、注意力以及持续进行脑力工作的能力的概括性说法。</translation>
    </message>
    <message>
        <source>Water shortage refers to the body holding less water than it needs; water makes up more than half of the body weight.</source>
        <translation>缺水是指身体所含水分少于所需；水占体重的一半以上。</translation>
    </message>
    <message>
        <source>Hypoxia means that the tissues of the body receive less oxygen than they need.</source>
        <translation>缺氧是指身体组织获得的氧气少于所需。</translation>
    </message>
    <message>
        <source>PH describes how acid or alkaline a fluid is; the blood is kept slightly alkaline within a narrow range.</source>
        <translation>PH 描述液体的酸碱程度；血液保持在较窄范围内的弱碱性。</translation>
    </message>
    <message>
        <source>Heavy metals are dense metals such as lead, mercury and cadmium that can build up in the body from the environment, food or water.</source>
        <translation>重金属是铅、汞、镉等密度较大的金属，它们可能通过环境、食物或水在体内蓄积。</translation>
    </message>
    <message>
        <source>Stimulating beverages are drinks such as coffee, strong tea, energy drinks and alcohol whose contents act on the nervous system.</source>
        <translation>刺激性饮料是指咖啡、浓茶、能量饮料和酒类等所含成分作用于神经系统的饮品。</translation>
    </message>
    <message>
        <source>Electromagnetic radiation is energy that travels as waves, from radio waves and microwaves to light; everyday devices give off low levels of it.</source>
        <translation>电磁辐射是以波的形式传播的能量，从无线电波、微波到光；日常设备会发出低水平的电磁辐射。</translation>
    </message>
    <message>
        <source>Nicotine is the addictive substance of tobacco; tobacco smoke also carries many other chemicals.</source>
        <translation>尼古丁是烟草中使人成瘾的物质；烟草烟雾中还含有许多其他化学物质。</translation>
    </message>
    <message>
        <source>Pesticide residues are traces of the chemicals used against pests that may remain on or in food.</source>
        <translation>农药残留是用于防治害虫的化学品可能残留在食物表面或内部的微量成分。</translation>
    </message>
    <message>
        <source>Calcium is the most plentiful mineral in the body; it builds bones and teeth and takes part in muscle contraction, nerve signals and blood clotting.</source>
        <translation>钙是人体中含量最多的矿物质；它构成骨骼和牙齿，并参与肌肉收缩、神经信号传递和血液凝固。</translation>
    </message>
    <message>
        <source>Iron is part of haemoglobin, the protein of the red blood cells that carries oxygen around the body.</source>
        <translation>铁是血红蛋白的组成部分，血红蛋白是红细胞中负责在全身运输氧气的蛋白质。</translation>
    </message>
    <message>
        <source>Zinc is a trace element needed by many enzymes; it plays a part in growth, wound healing, taste and the immune system.</source>
        <translation>锌是许多酶所需的微量元素；它在生长、伤口愈合、味觉和免疫系统中发挥作用。</translation>
    </message>
    <message>
        <source>Selenium is a trace element that works in antioxidant enzymes and in the making of thyroid hormones.</source>
        <translation>硒是一种微量元素，在抗氧化酶和甲状腺激素的合成中发挥作用。</translation>
    </message>
    <message>
        <source>Phosphorus works with calcium to build bones and teeth and is part of the molecules that store and carry energy in the cells.</source>
        <translation>磷与钙一起构成骨骼和牙齿，也是细胞中储存和运输能量的分子的组成部分。</translation>
    </message>
    <message>
        <source>Potassium is a mineral that helps to control the fluid balance and the working of nerves and muscles, the heart included.</source>
        <translation>钾是一种矿物质，有助于调节体液平衡以及包括心脏在内的神经和肌肉的功能。</translation>
    </message>
    <message>
        <source>Magnesium is a mineral involved in hundreds of enzyme reactions, in muscle and nerve function and in the structure of bone.</source>
        <translation>镁是一种矿物质，参与数百种酶促反应、肌肉和神经功能以及骨骼结构。</translation>
    </message>
    <message>
        <source>Copper is a trace element needed to form red blood cells, connective tissue and some enzymes that handle iron.</source>
        <translation>铜是形成红细胞、结缔组织以及某些处理铁的酶所需的微量元素。</translation>
    </message>
    <message>
        <source>Cobalt is a trace element that forms the centre of vitamin B12.</source>
        <translation>钴是一种微量元素，构成维生素 B12 的中心。</translation>
    </message>
    <message>
        <source>Manganese is a trace element used by enzymes that take part in bone formation and in the handling of carbohydrates and fats.</source>
        <translation>锰是一种微量元素，供参与骨骼形成以及碳水化合物和脂肪代谢的酶使用。</translation>
    </message>
    <message>
        <source>Iodine is a trace element that the thyroid gland uses to make its hormones.</source>
        <translation>碘是甲状腺用于合成激素的微量元素。</translation>
    </message>
    <message>
        <source>Nickel is a trace element present in small amounts in food; the body needs very little of it.</source>
        <translation>镍是食物中少量存在的一种微量元素；人体对它的需要量极少。</translation>
    </message>
    <message>
        <source>Fluorine, taken in as fluoride, is a trace element that is built into teeth and bones and makes tooth enamel harder.</source>
        <translation>氟以氟化物形式摄入，是一种构建于牙齿和骨骼中的微量元素，可使牙釉质更加坚硬。</translation>
    </message>
    <message>
        <source>Molybdenum is a trace element that several enzymes need to break down certain amino acids and other substances.</source>
        <translation>钼是几种酶分解某些氨基酸和其他物质时所需的微量元素。</translation>
    </message>
    <message>
        <source>Vanadium is a trace element found in small amounts in food; its role in the human body is still being studied.</source>
        <translation>钒是食物中少量存在的一种微量元素；它在人体中的作用仍在研究之中。</translation>
    </message>
    <message>
        <source>Tin is a trace element that the body takes in from food and packaging in very small amounts.</source>
        <translation>锡是身体从食物和包装中极少量摄入的一种微量元素。</translation>
    </message>
    <message>
        <source>Silicon is a trace element found in connective tissue, bones, hair and skin.</source>
        <translation>硅是存在于结缔组织、骨骼、毛发和皮肤中的一种微量元素。</translation>
    </message>
    <message>
        <source>Strontium is a trace element, chemically similar to calcium, that is stored mainly in bone.</source>
        <translation>锶是一种化学性质与钙相似的微量元素，主要储存在骨骼中。</translation>
    </message>
    <message>
        <source>Boron is a trace element found in fruit, vegetables and nuts that takes part in the handling of calcium and magnesium.</source>
        <translation>硼是存在于水果、蔬菜和坚果中的一种微量元素，参与钙和镁的代谢。</translation>
    </message>
    <message>
        <source>Prostatic hyperplasia is an enlargement of the prostate gland caused by the growth of its cells; it becomes more common with age.</source>
        <translation>前列腺增生是由前列腺细胞增多引起的前列腺增大；随年龄增长而更加常见。</translation>
    </message>
    <message>
        <source>Prostatic calcification is the forming of small calcium deposits within the prostate gland.</source>
        <translation>前列腺钙化是指前列腺内形成小的钙沉积。</translation>
    </message>
    <message>
        <source>Prostatitis is a general name for inflammation or irritation of the prostate gland.</source>
        <translation>前列腺炎是前列腺炎症或受刺激的总称。</translation>
    </message>
    <message>
        <source>Testosterone is the main male sex hormone; it supports muscle and bone, sex drive and the making of sperm.</source>
        <translation>睾酮是主要的男性性激素；它有益于肌肉和骨骼、性欲以及精子生成。</translation>
    </message>
    <message>
        <source>Gonadotropins are hormones of the pituitary gland that direct the work of the testes.</source>
        <translation>促性腺激素是由垂体分泌、指导睾丸工作的激素。</translation>
    </message>
    <message>
        <source>Erection transmitters are the chemical messengers, such as nitric oxide, that relax the blood vessels of the penis during an erection.</source>
        <translation>勃起递质是勃起时使阴茎血管舒张的化学信使，例如一氧化氮。</translation>
    </message>
    <message>
        <source>Female hormones, chiefly the oestrogens, are made mainly by the ovaries and shape the menstrual cycle and the female characteristics.</source>
        <translation>女性激素主要是雌激素，主要由卵巢分泌，决定月经周期和女性特征。</translation>
    </message>
    <message>
        <source>Gonadotropins are hormones of the pituitary gland that direct the work of the ovaries, including the ripening of the eggs.</source>
        <translation>促性腺激素是由垂体分泌、指导卵巢工作（包括卵子成熟）的激素。</translation>
    </message>
    <message>
        <source>Prolactin is a hormone of the pituitary gland best known for starting milk production after childbirth.</source>
        <translation>催乳素是垂体分泌的一种激素，最为人熟知的作用是在分娩后启动乳汁分泌。</translation>
    </message>
    <message>
        <source>Progesterone is a hormone that the ovaries make after ovulation; it prepares the lining of the womb for pregnancy.</source>
        <translation>孕酮是卵巢在排卵后分泌的一种激素；它为妊娠准备子宫内膜。</translation>
    </message>
    <message>
        <source>Vaginitis is a general name for inflammation of the vagina.</source>
        <translation>阴道炎是阴道炎症的总称。</translation>
    </message>
    <message>
        <source>PID stands for pelvic inflammatory disease, a general name for inflammation of the upper female reproductive organs.</source>
        <translation>PID 是盆腔炎的缩写，是女性上生殖器官炎症的总称。</translation>
    </message>
    <message>
        <source>Appendicitis means inflammation of an appendage; the appendages of the womb are the ovaries and the fallopian tubes.</source>
        <translation>附件炎是指附件的炎症；子宫附件是指卵巢和输卵管。</translation>
    </message>
    <message>
        <source>Cervicitis is inflammation of the cervix, the lower, narrow part of the womb.</source>
        <translation>宫颈炎是子宫颈的炎症，子宫颈是子宫下部较窄的部分。</translation>
    </message>
    <message>
        <source>An ovarian cyst is a fluid-filled sac in or on an ovary; many form and disappear again during the usual monthly cycle.</source>
        <translation>卵巢囊肿是卵巢内或卵巢表面充满液体的囊；许多囊肿在正常的月经周期中形成并再次消失。</translation>
    </message>
    <message>
        <source>Free radicals are unstable molecules that can damage cells; sunlight and pollution increase their number in the skin.</source>
        <translation>自由基是可能损伤细胞的不稳定分子；日光和污染会使皮肤中的自由基增多。</translation>
    </message>
    <message>
        <source>Collagen is the main structural protein of the skin that keeps it firm and smooth.</source>
        <translation>胶原蛋白是皮肤的主要结构蛋白，使皮肤保持紧致光滑。</translation>
    </message>
    <message>
        <source>Skin grease, or sebum, is the oily substance made by glands in the skin that keeps it supple.</source>
        <translation>皮肤油脂即皮脂，是皮肤中腺体分泌的油性物质，使皮肤保持柔润。</translation>
    </message>
    <message>
        <source>Skin immunity refers to the defences of the skin, its barrier and the immune cells that protect it against germs and irritants.</source>
        <translation>皮肤免疫是指皮肤的防御能力，即其屏障以及保护皮肤免受病菌和刺激物侵害的免疫细胞。</translation>
    </message>
    <message>
        <source>Skin moisture is the water held in the outer layers of the skin, which keeps it soft and flexible.</source>
        <translation>皮肤水分是皮肤外层所含的水分，使皮肤保持柔软和富有弹性。</translation>
    </message>
    <message>
        <source>Skin moisture loss is the water that evaporates through the skin into the air.</source>
        <translation>皮肤水分流失是指经皮肤蒸发到空气中的水分。</translation>
    </message>
    <message>
        <source>This index refers to visible redness of the skin, such as small widened blood vessels near the surface.</source>
        <translation>该指数反映皮肤上可见的发红，例如靠近表面的细小扩张血管。</translation>
    </message>
    <message>
        <source>Skin elasticity is the ability of the skin to stretch and spring back.</source>
        <translation>皮肤弹性是皮肤伸展后回弹的能力。</translation>
    </message>
    <message>
        <source>Melanin is the pigment that gives the skin its colour and protects it from sunlight.</source>
        <translation>黑色素是赋予皮肤颜色并保护皮肤免受日光伤害的色素。</translation>
    </message>
    <message>
        <source>The horny layer is the outermost layer of the skin, made of flattened dead cells; this index refers to its thickness.</source>
        <translation>角质层是皮肤的最外层，由扁平的死细胞组成；该指数反映其厚度。</translation>
    </message>
    <message>
        <source>The thyroid gland in the neck makes hormones that set the pace of the metabolism of the body.</source>
        <translation>位于颈部的甲状腺分泌激素，决定身体的代谢速度。</translation>
    </message>
    <message>
        <source>Parathyroid hormone, made by four small glands beside the thyroid, controls the level of calcium in the blood.</source>
        <translation>甲状旁腺激素由甲状腺旁的四个小腺体分泌，调节血液中的钙水平。</translation>
    </message>
    <message>
        <source>The adrenal glands sit on top of the kidneys and make hormones such as cortisol and adrenaline that help the body respond to stress.</source>
        <translation>肾上腺位于肾脏上方，分泌皮质醇和肾上腺素等激素，帮助身体应对压力。</translation>
    </message>
    <message>
        <source>The pituitary gland at the base of the brain makes hormones that steer many other glands.</source>
        <translation>位于脑底部的垂体分泌激素，调控许多其他腺体。</translation>
    </message>
    <message>
        <source>The pineal gland in the brain makes melatonin, a hormone that helps to regulate the cycle of sleep and waking.</source>
        <translation>位于脑内的松果体分泌褪黑素，这种激素有助于调节睡眠和觉醒的周期。</translation>
    </message>
    <message>
        <source>The thymus is a gland behind the breastbone where certain white blood cells mature; it is most active in childhood.</source>
        <translation>胸腺是位于胸骨后方的腺体，某些白细胞在此成熟；它在儿童期最为活跃。</translation>
    </message>
    <message>
        <source>This index is a general term for the combined output of the hormone-making glands.</source>
        <translation>该指数是对各内分泌腺总体分泌情况的概括性说法。</translation>
    </message>
    <message>
        <source>Lymph nodes are small bean-shaped organs along the lymph vessels that filter the lymph fluid and hold immune cells.</source>
        <translation>淋巴结是沿淋巴管分布的豆形小器官，过滤淋巴液并容纳免疫细胞。</translation>
    </message>
    <message>
        <source>The tonsils are lymph tissue at the back of the throat that take part in the defence against germs entering through the mouth and nose.</source>
        <translation>扁桃体是位于咽喉后部的淋巴组织，参与防御经口鼻进入的病菌。</translation>
    </message>
    <message>
        <source>Bone marrow is the soft tissue inside the bones that makes red blood cells, white blood cells and platelets.</source>
        <translation>骨髓是骨骼内部的软组织，生成红细胞、白细胞和血小板。</translation>
    </message>
    <message>
        <source>The spleen is an organ in the upper left part of the abdomen that filters the blood and stores white blood cells.</source>
        <translation>脾脏是位于腹部左上方的器官，过滤血液并储存白细胞。</translation>
    </message>
    <message>
        <source>The thymus is the organ where T cells, a kind of white blood cell, mature.</source>
        <translation>胸腺是 T 细胞（一种白细胞）成熟的器官。</translation>
    </message>
    <message>
        <source>Immunoglobulins, also called antibodies, are proteins that recognise germs and foreign substances and help to remove them.</source>
        <translation>免疫球蛋白又称抗体，是识别病菌和外来物质并帮助清除它们的蛋白质。</translation>
    </message>
    <message>
        <source>Respiratory immunity is the defence of the airways, from the mucus and fine hairs of their lining to the immune cells of the lungs.</source>
        <translation>呼吸道免疫是气道的防御能力，包括气道内壁的黏液和纤毛以及肺部的免疫细胞。</translation>
    </message>
    <message>
        <source>Gastrointestinal immunity is the defence provided by the lining of the gut and the immune tissue along it.</source>
        <translation>胃肠道免疫是由肠道内壁及沿其分布的免疫组织提供的防御能力。</translation>
    </message>
    <message>
        <source>Mucosal immunity is the defence provided by the moist linings of the body, such as those of the mouth, nose, gut and airways.</source>
        <translation>黏膜免疫是由口腔、鼻腔、肠道和气道等身体湿润内壁提供的防御能力。</translation>
    </message>
    <message>
        <source>Mammary gland hyperplasia is an increase in the number of cells of the breast tissue, often linked with the hormonal changes of the monthly cycle.</source>
        <translation>乳腺增生是乳腺组织细胞数量的增加，常与月经周期中的激素变化有关。</translation>
    </message>
    <message>
        <source>Acute mastitis is a sudden inflammation of the breast tissue, most common during breastfeeding.</source>
        <translation>急性乳腺炎是乳腺组织的突发炎症，最常见于哺乳期。</translation>
    </message>
    <message>
        <source>Chronic mastitis is a long-lasting inflammation of the breast tissue.</source>
        <translation>慢性乳腺炎是乳腺组织的长期炎症。</translation>
    </message>
    <message>
        <source>Endocrine dyscrasia means an imbalance of hormones, which can affect the breast tissue among other organs.</source>
        <translation>内分泌失调是指激素失衡，可影响乳腺组织以及其他器官。</translation>
    </message>
    <message>
        <source>A fibroadenoma is a firm, smooth lump of gland and connective tissue in the breast that is not cancerous.</source>
        <translation>纤维腺瘤是乳房中由腺体和结缔组织构成的质硬、光滑的肿块，不是癌症。</translation>
    </message>
    <message>
        <source>Vitamin A is needed for vision in dim light, for healthy skin and linings and for the immune system.</source>
        <translation>维生素 A 是暗光下视物、皮肤和黏膜健康以及免疫系统所必需的。</translation>
    </message>
    <message>
        <source>Vitamin B1, thiamine, helps the body turn carbohydrates into energy and supports the nerves.</source>
        <translation>维生素 B1（硫胺素）帮助身体将碳水化合物转化为能量，并有益于神经。</translation>
    </message>
    <message>
        <source>Vitamin B2, riboflavin, takes part in energy production and helps to keep the skin, eyes and nerves healthy.</source>
        <translation>维生素 B2（核黄素）参与能量生成，有助于保持皮肤、眼睛和神经的健康。</translation>
    </message>
    <message>
        <source>Vitamin B3, niacin, is needed to release energy from food and supports the skin and the nervous system.</source>
        <translation>维生素 B3（烟酸）是从食物中释放能量所必需的，并有益于皮肤和神经系统。</translation>
    </message>
    <message>
        <source>Vitamin B6 takes part in the handling of protein and in making red blood cells and the messenger substances of the brain.</source>
        <translation>维生素 B6 参与蛋白质代谢以及红细胞和脑内信使物质的生成。</translation>
    </message>
    <message>
        <source>Vitamin B12 is needed to form red blood cells and to keep the nerve cells healthy.</source>
        <translation>维生素 B12 是生成红细胞和保持神经细胞健康所必需的。</translation>
    </message>
    <message>
        <source>Vitamin C is an antioxidant needed to build collagen, to absorb iron and to support the immune system.</source>
        <translation>维生素 C 是一种抗氧化剂，是合成胶原蛋白、吸收铁和支持免疫系统所必需的。</translation>
    </message>
    <message>
        <source>Vitamin D3 is formed in the skin in sunlight and helps the body absorb calcium for bones and teeth.</source>
        <translation>维生素 D3 在日光照射下于皮肤中生成，帮助身体吸收构建骨骼和牙齿所需的钙。</translation>
    </message>
    <message>
        <source>Vitamin E is an antioxidant that helps to protect the membranes of the cells from damage.</source>
        <translation>维生素 E 是一种抗氧化剂，有助于保护细胞膜免受损伤。</translation>
    </message>
    <message>
        <source>Vitamin K is needed for normal blood clotting and takes part in the metabolism of bone.</source>
        <translation>维生素 K 是正常血液凝固所必需的，并参与骨代谢。</translation>
    </message>
    <message>
        <source>Lysine is an essential amino acid, one that the body cannot make and must get from food; it is used to build proteins and collagen.</source>
        <translation>赖氨酸是一种必需氨基酸，即身体不能自行合成、必须从食物中获取的氨基酸；它用于构建蛋白质和胶原蛋白。</translation>
    </message>
    <message>
        <source>Tryptophan is an essential amino acid from which the body makes serotonin and melatonin.</source>
        <translation>色氨酸是一种必需氨基酸，身体用它合成血清素和褪黑素。</translation>
    </message>
    <message>
        <source>Phenylalanine is an essential amino acid from which the body makes tyrosine and several messenger substances.</source>
        <translation>苯丙氨酸是一种必需氨基酸，身体用它合成酪氨酸和多种信使物质。</translation>
    </message>
    <message>
        <source>Methionine is an essential amino acid that contains sulphur; the building of most proteins starts with it.</source>
        <translation>蛋氨酸是一种含硫的必需氨基酸；大多数蛋白质的合成都从它开始。</translation>
    </message>
    <message>
        <source>Threonine is an essential amino acid used to build proteins such as collagen and elastin.</source>
        <translation>苏氨酸是一种必需氨基酸，用于构建胶原蛋白和弹性蛋白等蛋白质。</translation>
    </message>
    <message>
        <source>Isoleucine is an essential branched-chain amino acid used in muscle and in energy production.</source>
        <translation>异亮氨酸是一种必需的支链氨基酸，用于肌肉和能量生成。</translation>
    </message>
    <message>
        <source>Leucine is an essential branched-chain amino acid that helps to build and maintain muscle protein.</source>
        <translation>亮氨酸是一种必需的支链氨基酸，有助于构建和维持肌肉蛋白。</translation>
    </message>
    <message>
        <source>Valine is an essential branched-chain amino acid involved in the growth and repair of muscle.</source>
        <translation>缬氨酸是一种必需的支链氨基酸，参与肌肉的生长和修复。</translation>
    </message>
    <message>
        <source>Histidine is an amino acid from which the body makes histamine; it is essential in childhood.</source>
        <translation>组氨酸是一种氨基酸，身体用它合成组胺；它在儿童期是必需氨基酸。</translation>
    </message>
    <message>
        <source>Arginine is an amino acid from which the body makes nitric oxide, a substance that widens the blood vessels.</source>
        <translation>精氨酸是一种氨基酸，身体用它合成一氧化氮，一氧化氮是一种使血管扩张的物质。</translation>
    </message>
    <message>
        <source>Lead is a heavy metal with no known use in the body; it can come from old paint, old pipes and polluted dust or soil.</source>
        <translation>铅是一种在体内没有已知用途的重金属；它可能来自旧油漆、旧水管以及受污染的灰尘或土壤。</translation>
    </message>
    <message>
        <source>Mercury is a heavy metal that can reach the body through some kinds of fish, old dental fillings and industrial pollution.</source>
        <translation>汞是一种重金属，可能通过某些鱼类、旧的牙科填充物和工业污染进入人体。</translation>
    </message>
    <message>
        <source>Cadmium is a heavy metal found in tobacco smoke and in some foods grown in polluted soil; it tends to collect in the kidneys.</source>
        <translation>镉是一种存在于烟草烟雾和某些受污染土壤中种植的食物中的重金属；它往往在肾脏中蓄积。</translation>
    </message>
    <message>
        <source>Chromium occurs in one form that is a trace nutrient and in an industrial form that is harmful.</source>
        <translation>铬有一种形态是微量营养素，另一种工业形态则是有害的。</translation>
    </message>
    <message>
        <source>Arsenic is a toxic element that can occur in drinking water from some ground sources and in some foods.</source>
        <translation>砷是一种有毒元素，可能存在于某些地下水源的饮用水和某些食物中。</translation>
    </message>
    <message>
        <source>Antimony is a metal-like element used in flame retardants, plastics and alloys.</source>
        <translation>锑是一种类金属元素，用于阻燃剂、塑料和合金。</translation>
    </message>
    <message>
        <source>Thallium is a toxic heavy metal that has been used in pesticides and in industry.</source>
        <translation>铊是一种有毒的重金属，曾用于农药和工业。</translation>
    </message>
    <message>
        <source>Bacterial allergy refers to an over-reaction of the immune system to bacteria or to substances they produce.</source>
        <translation>细菌过敏是指免疫系统对细菌或其产生的物质反应过度。</translation>
    </message>
    <message>
        <source>Antibiotics are medicines that kill bacteria or stop their growth; some people react to certain antibiotics with an allergy.</source>
        <translation>抗生素是杀灭细菌或阻止其生长的药物；有些人对某些抗生素过敏。</translation>
    </message>
    <message>
        <source>Heterologous serum is serum taken from another species, such as the horse serum once used in some antitoxins, which can provoke an immune reaction.</source>
        <translation>异种血清是取自其他物种的血清，例如曾用于某些抗毒素的马血清，它可能引起免疫反应。</translation>
    </message>
    <message>
        <source>This term refers to the caine mixture, a group of local anaesthetics, substances that numb the skin, used together in skin sensitivity testing.</source>
        <translation>该术语指卡因混合物，即一组局部麻醉剂（使皮肤麻木的物质），在皮肤过敏检测中一起使用。</translation>
    </message>
    <message>
        <source>Epoxy resins are strong synthetic glues and coatings; their uncured components are a known cause of skin sensitivity.</source>
        <translation>环氧树脂是强力的合成胶粘剂和涂料；其未固化的成分是已知的皮肤过敏原因。</translation>
    </message>
    <message>
        <source>The quinoline mix is a group of antiseptic substances found in some creams and ointments.</source>
        <translation>喹啉混合物是某些乳膏和软膏中所含的一组防腐物质。</translation>
    </message>
    <message>
        <source>Microbial infection is the entry and growth of germs such as bacteria, viruses or fungi in the body.</source>
        <translation>微生物感染是细菌、病毒或真菌等病菌进入体内并繁殖。</translation>
    </message>
    <message>
        <source>Ionizing radiation is high-energy radiation, such as X-rays and gamma rays, that can change the molecules of the cells.</source>
        <translation>电离辐射是 X 射线和伽马射线等高能辐射，可能改变细胞的分子。</translation>
    </message>
    <message>
        <source>Potassium dichromate is a chromium compound found in cement, in leather tanning and in some paints, and a common cause of skin sensitivity.</source>
        <translation>重铬酸钾是一种铬化合物，存在于水泥、皮革鞣制和某些油漆中，是皮肤过敏的常见原因。</translation>
    </message>
    <message>
        <source>This term refers to the carba mixture, a group of chemicals used in making rubber and found in gloves and other rubber goods.</source>
        <translation>该术语指卡巴混合物，即一组用于橡胶制造的化学品，存在于手套和其他橡胶制品中。</translation>
    </message>
    <message>
        <source>Animal hair, with the skin flakes and saliva attached to it, carries proteins that can trigger allergies.</source>
        <translation>动物毛发及其附着的皮屑和唾液中含有可能引发过敏的蛋白质。</translation>
    </message>
    <message>
        <source>Paints contain pigments, binders and solvents, some of which can irritate the skin and the airways.</source>
        <translation>油漆含有颜料、粘合剂和溶剂，其中一些可能刺激皮肤和呼吸道。</translation>
    </message>
    <message>
        <source>UV is ultraviolet radiation, the invisible part of sunlight that tans and burns the skin.</source>
        <translation>UV 即紫外线辐射，是日光中使皮肤晒黑和晒伤的不可见部分。</translation>
    </message>
    <message>
        <source>Formaldehyde is a strong-smelling chemical used in building materials, glues and some cosmetics and preservatives.</source>
        <translation>甲醛是一种有强烈气味的化学品，用于建筑材料、胶粘剂以及某些化妆品和防腐剂。</translation>
    </message>
    <message>
        <source>Lanolin alcohols come from the wax of sheep's wool and are used in creams and ointments.</source>
        <translation>羊毛脂醇来自羊毛中的蜡质，用于乳膏和软膏。</translation>
    </message>
    <message>
        <source>Chloride is the form of chlorine found in table salt; the term here also covers the chlorine compounds used in cleaning and water treatment.</source>
        <translation>氯化物是食盐中氯的存在形式；此处该术语也包括用于清洁和水处理的含氯化合物。</translation>
    </message>
    <message>
        <source>The orbicularis muscle is the ring of muscle around the eye that closes the eyelids; when it thickens it can form a small roll below the lower lid.</source>
        <translation>眼轮匝肌是环绕眼睛、使眼睑闭合的环形肌肉；它增厚时可能在下眼睑下方形成一道小隆起。</translation>
    </message>
    <message>
        <source>This term refers to the fine lines around the eyes that form as the collagen of the skin becomes thinner.</source>
        <translation>该术语指随着皮肤胶原蛋白变薄而在眼周形成的细纹。</translation>
    </message>
    <message>
        <source>Dark circles are darker areas of skin under the eyes, caused by pigment, thin skin or visible blood vessels.</source>
        <translation>黑眼圈是眼睛下方颜色较深的皮肤区域，由色素、皮肤较薄或可见的血管引起。</translation>
    </message>
    <message>
        <source>Lymphatic obstruction is a slowed drainage of lymph fluid, which can make the tissue puffy.</source>
        <translation>淋巴阻塞是淋巴液回流减慢，可能使组织浮肿。</translation>
    </message>
    <message>
        <source>This term refers to the sagging of the skin and tissue below the eyes as they lose their firmness.</source>
        <translation>该术语指眼睛下方的皮肤和组织失去紧致度而下垂。</translation>
    </message>
    <message>
        <source>Edema is swelling caused by fluid collecting in the tissues.</source>
        <translation>水肿是组织中积聚液体引起的肿胀。</translation>
    </message>
    <message>
        <source>Eye cell activity is a general term for the renewal and working condition of the cells of the eye area.</source>
        <translation>眼部细胞活性是对眼部区域细胞更新和工作状态的概括性说法。</translation>
    </message>
    <message>
        <source>Visual fatigue is tiredness of the eyes after long close work or screen use, with dryness, aching or blurred vision.</source>
        <translation>视疲劳是长时间近距离工作或使用屏幕后眼睛的疲劳，伴有干涩、酸痛或视物模糊。</translation>
    </message>
    <message>
        <source>Glucose tolerance is the ability of the body to bring the blood sugar back to its usual level after a meal.</source>
        <translation>糖耐量是身体在进餐后使血糖恢复到通常水平的能力。</translation>
    </message>
    <message>
        <source>Lipid metabolism covers how the body takes in, stores, moves and burns fats.</source>
        <translation>脂质代谢包括身体摄取、储存、转运和燃烧脂肪的过程。</translation>
    </message>
    <message>
        <source>Brown adipose tissue is a kind of fat that burns energy to produce heat rather than storing it.</source>
        <translation>褐色脂肪组织是一种消耗能量产生热量而不是储存能量的脂肪。</translation>
    </message>
    <message>
        <source>Sleep apnea means repeated pauses in breathing during sleep.</source>
        <translation>睡眠呼吸暂停是指睡眠期间反复出现的呼吸停顿。</translation>
    </message>
    <message>
        <source>High insulin refers to more insulin in the blood than usual, for example when the cells respond less readily to it.</source>
        <translation>高胰岛素是指血液中的胰岛素多于通常水平，例如当细胞对胰岛素的反应减弱时。</translation>
    </message>
    <message>
        <source>Bone alkaline phosphatase is an enzyme made by the bone-forming cells; its level follows the building of bone, which is high during growth.</source>
        <translation>骨碱性磷酸酶是由成骨细胞产生的一种酶；其水平随骨骼构建情况而变化，在生长期较高。</translation>
    </message>
    <message>
        <source>Osteocalcin is a protein made by the bone-forming cells that helps to bind calcium into bone.</source>
        <translation>骨钙素是由成骨细胞产生的一种蛋白质，有助于将钙结合到骨骼中。</translation>
    </message>
    <message>
        <source>The long bones are the bones of the arms and legs; this term refers to their growth and repair.</source>
        <translation>长骨是手臂和腿部的骨骼；该术语指其生长和修复。</translation>
    </message>
    <message>
        <source>Short bones, such as those of the wrist and ankle, grow from cartilage; this term refers to their growth and repair.</source>
        <translation>腕骨和踝骨等短骨由软骨生长而成；该术语指其生长和修复。</translation>
    </message>
    <message>
        <source>The epiphyseal line is the growth plate near the ends of the long bones; the bones grow in length there until the plate closes after puberty.</source>
        <translation>骨骺线是长骨两端附近的生长板；骨骼在此处纵向生长，直到青春期后生长板闭合。</translation>
    </message>
    <message>
        <source>Nicotinamide is a form of vitamin B3 that is part of the coenzymes used to produce energy in the cells.</source>
        <translation>烟酰胺是维生素 B3 的一种形式，是细胞中用于产生能量的辅酶的组成部分。</translation>
    </message>
    <message>
        <source>Biotin, also called vitamin B7, is a coenzyme needed for breaking down fats, carbohydrates and protein.</source>
        <translation>生物素又称维生素 B7，是分解脂肪、碳水化合物和蛋白质所需的辅酶。</translation>
    </message>
    <message>
        <source>Pantothenic acid, vitamin B5, is part of coenzyme A, which is central to energy production and to the metabolism of fat.</source>
        <translation>泛酸即维生素 B5，是辅酶 A 的组成部分，辅酶 A 在能量生成和脂肪代谢中起核心作用。</translation>
    </message>
    <message>
        <source>Folic acid, a form of vitamin B9, is needed to make DNA and to form red blood cells.</source>
        <translation>叶酸是维生素 B9 的一种形式，是合成 DNA 和生成红细胞所必需的。</translation>
    </message>
    <message>
        <source>Coenzyme Q10 is a substance made by the body that helps the cells produce energy and acts as an antioxidant.</source>
        <translation>辅酶 Q10 是身体自身合成的一种物质，帮助细胞产生能量，并起抗氧化作用。</translation>
    </message>
    <message>
        <source>Glutathione is a small protein made in the body that acts as an antioxidant and helps to remove unwanted substances.</source>
        <translation>谷胱甘肽是体内合成的一种小分子蛋白质，起抗氧化作用，并帮助清除不需要的物质。</translation>
    </message>
    <message>
        <source>Collagen is the main structural protein of the body; in the eye it forms much of the clear cornea and of the white outer coat.</source>
        <translation>胶原蛋白是身体的主要结构蛋白；在眼睛中，它构成透明角膜和白色外膜的大部分。</translation>
    </message>
    <message>
        <source>In the teeth, collagen forms the framework of the dentine and holds the teeth in their sockets.</source>
        <translation>在牙齿中，胶原蛋白构成牙本质的框架，并将牙齿固定在牙槽中。</translation>
    </message>
    <message>
        <source>In the skin, collagen gives firmness and strength, and it supports the roots of the hair.</source>
        <translation>在皮肤中，胶原蛋白赋予皮肤紧致度和强度，并支撑毛发的根部。</translation>
    </message>
    <message>
        <source>In the endocrine system, collagen forms the supporting framework of the hormone-making glands.</source>
        <translation>在内分泌系统中，胶原蛋白构成各内分泌腺的支撑框架。</translation>
    </message>
    <message>
        <source>In the circulatory system, collagen gives strength to the walls of the heart and the blood vessels.</source>
        <translation>在循环系统中，胶原蛋白使心脏和血管的管壁具有强度。</translation>
    </message>
    <message>
        <source>In the digestive system, collagen supports the walls of the stomach and the intestines.</source>
        <translation>在消化系统中，胶原蛋白支撑胃和肠道的管壁。</translation>
    </message>
    <message>
        <source>In the immune system, collagen forms the framework of the lymph nodes, the spleen and the other immune organs.</source>
        <translation>在免疫系统中，胶原蛋白构成淋巴结、脾脏和其他免疫器官的框架。</translation>
    </message>
    <message>
        <source>In the organs of movement, collagen is the main protein of tendons, ligaments and cartilage.</source>
        <translation>在运动器官中，胶原蛋白是肌腱、韧带和软骨的主要蛋白质。</translation>
    </message>
    <message>
        <source>In muscle tissue, collagen forms the sheaths that bind the muscle fibres together and connect them to the tendons.</source>
        <translation>在肌肉组织中，胶原蛋白形成将肌纤维束缚在一起并与肌腱相连的鞘膜。</translation>
    </message>
    <message>
        <source>In fatty tissue, collagen forms the network that holds the fat cells in place.</source>
        <translation>在脂肪组织中，胶原蛋白形成固定脂肪细胞的网络。</translation>
    </message>
    <message>
        <source>In the liver and the kidneys, the organs of detoxification and metabolism, collagen forms the supporting framework.</source>
        <translation>在作为解毒和代谢器官的肝脏和肾脏中，胶原蛋白构成支撑框架。</translation>
    </message>
    <message>
        <source>In the reproductive organs, collagen gives strength and elasticity to their tissues.</source>
        <translation>在生殖器官中，胶原蛋白使其组织具有强度和弹性。</translation>
    </message>
    <message>
        <source>In the nervous system, collagen is part of the protective sheaths around the nerves.</source>
        <translation>在神经系统中，胶原蛋白是神经周围保护鞘的组成部分。</translation>
    </message>
    <message>
        <source>In the skeleton, collagen forms the flexible framework of bone into which the minerals are laid.</source>
        <translation>在骨骼中，胶原蛋白构成骨的柔韧框架，矿物质沉积于其中。</translation>
    </message>
    <message>
        <source>Peristalsis of the large intestine is the slow muscle movement that moves waste towards the rectum.</source>
        <translation>大肠蠕动是将废物推向直肠的缓慢肌肉运动。</translation>
    </message>
    <message>
        <source>The colon absorbs water and salts from the remaining contents of the gut, turning them into stool.</source>
        <translation>结肠从肠道剩余内容物中吸收水分和盐分，使其形成粪便。</translation>
    </message>
    <message>
        <source>The intestine is home to a large community of bacteria that help to digest fibre, produce some vitamins and support the defences of the gut.</source>
        <translation>肠道中栖息着大量细菌，它们帮助消化膳食纤维、合成某些维生素，并支持肠道的防御能力。</translation>
    </message>
    <message>
        <source>Intraluminal pressure is the pressure inside the hollow of the intestine.</source>
        <translation>肠腔内压是肠道空腔内部的压力。</translation>
    </message>
    <message>
        <source>Free thyroxine is the part of the thyroid hormone thyroxine that is not bound to proteins in the blood and can act on the cells.</source>
        <translation>游离甲状腺素是甲状腺激素甲状腺素中未与血液蛋白结合、可作用于细胞的部分。</translation>
    </message>
    <message>
        <source>Thyroglobulin is a protein made by the thyroid gland from which the thyroid hormones are formed.</source>
        <translation>甲状腺球蛋白是甲状腺产生的一种蛋白质，甲状腺激素由它形成。</translation>
    </message>
    <message>
        <source>Anti-thyroglobulin antibodies are antibodies directed against thyroglobulin, the protein from which the thyroid hormones are formed.</source>
        <translation>抗甲状腺球蛋白抗体是针对甲状腺球蛋白的抗体，甲状腺球蛋白是形成甲状腺激素的蛋白质。</translation>
    </message>
    <message>
        <source>Triiodothyronine, T3, is the more active of the two main thyroid hormones; it is made in the thyroid gland and from thyroxine in other tissues.</source>
        <translation>三碘甲状腺原氨酸 (T3) 是两种主要甲状腺激素中活性较强的一种；它在甲状腺中生成，也在其他组织中由甲状腺素转化而来。</translation>
    </message>
    <message>
        <source>The test results are for reference only and not as a diagnostic conclusion.</source>
        <translation>检测结果仅供参考，不作为诊断结论。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Testing Item</source>
        <translation>检测项目</translation>
    </message>
    <message>
        <source>Normal Range</source>
        <translation>正常范围</translation>
    </message>
    <message>
        <source>Actual Measurement Value</source>
        <translation>实际测量值</translation>
    </message>
    <message>
        <source>Testing Result</source>
        <translation>检测结果</translation>
    </message>
    <message>
        <source>Expert advice</source>
        <translation>专家建议</translation>
    </message>
    <message>
        <source>About the problems of sub-health trends</source>
        <translation>关于亚健康趋势问题</translation>
    </message>
    <message>
        <source>Actual Testing Results</source>
        <translation>实际检测结果</translation>
    </message>
    <message>
        <source>Reference Standard</source>
        <translation>参考标准</translation>
    </message>
    <message>
        <source>Parameter Description</source>
        <translation>参数说明</translation>
    </message>
    <message>
        <source>Testing Parameter Description</source>
        <translation>检测参数说明</translation>
    </message>
    <message>
        <source>(%1) Analysis Report Card</source>
        <translation>(%1)分析报告单</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>检测报告</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>体型</translation>
    </message>
    <message>
        <source>Testing Time</source>
        <translation>检测时间</translation>
    </message>
    <message>
        <source>the file %1 could not be removed (%2)</source>
        <translation>无法删除文件 %1（%2）</translation>
    </message>
    <message>
        <source>cannot keep the files of %1 (%2)</source>
        <translation>无法保留 %1 的文件（%2）</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>不存在文件夹 %1</translation>
    </message>
    <message>
        <source>cannot put the new pages in place (%1)</source>
        <translation>无法将新页面放到目标位置（%1）</translation>
    </message>
    <message>
        <source>The share of the globulin proteins, among them the antibodies, is higher than usual compared with albumin.</source>
        <translation>球蛋白（其中包括抗体）相对于白蛋白的比例高于通常水平。</translation>
    </message>
    <message>
        <source>The share of the globulin proteins is lower than usual compared with albumin.</source>
        <translation>球蛋白相对于白蛋白的比例低于通常水平。</translation>
    </message>
    <message>
        <source>More bilirubin, the yellow pigment formed when old red blood cells are broken down, is present than usual.</source>
        <translation>胆红素（衰老红细胞分解时形成的黄色色素）多于通常水平。</translation>
    </message>
    <message>
        <source>Less bilirubin is present than usual; a low reading is in general of little weight.</source>
        <translation>胆红素少于通常水平；读数偏低一般意义不大。</translation>
    </message>
    <message>
        <source>The activity of alkaline phosphatase, an enzyme found mainly in the liver and the bones, is higher than usual; it is also higher while the bones are growing.</source>
        <translation>碱性磷酸酶（一种主要存在于肝脏和骨骼中的酶）的活性高于通常水平；在骨骼生长期间它也会较高。</translation>
    </message>
    <message>
        <source>The activity of alkaline phosphatase is lower than usual.</source>
        <translation>碱性磷酸酶的活性低于通常水平。</translation>
    </message>
    <message>
        <source>More bile acids circulate in the blood than usual; the liver normally takes them back from the gut.</source>
        <translation>血液中循环的胆汁酸多于通常水平；正常情况下，肝脏会从肠道将其回收。</translation>
    </message>
    <message>
        <source>Fewer bile acids circulate in the blood than usual.</source>
        <translation>血液中循环的胆汁酸少于通常水平。</translation>
    </message>
    <message>
        <source>Direct bilirubin, the form already processed by the liver, is counted as present above its usual amount.</source>
        <translation>直接胆红素（已经肝脏处理的形式）计为高于其通常含量。</translation>
    </message>
    <message>
        <source>Direct bilirubin is counted as not raised.</source>
        <translation>直接胆红素计为未升高。</translation>
    </message>
    <message>
        <source>More insulin circulates than usual, as happens in general after meals or when the cells respond less readily to it.</source>
        <translation>循环中的胰岛素多于通常水平，一般发生在进餐后或细胞对胰岛素的反应减弱时。</translation>
    </message>
    <message>
        <source>Less insulin circulates than usual, so less sugar is moved from the blood into the cells.</source>
        <translation>循环中的胰岛素少于通常水平，因此从血液进入细胞的糖分较少。</translation>
    </message>
    <message>
        <source>More pancreatic polypeptide is released than usual.</source>
        <translation>胰多肽的释放量多于通常水平。</translation>
    </message>
    <message>
        <source>Less pancreatic polypeptide is released than usual.</source>
        <translation>胰多肽的释放量少于通常水平。</translation>
    </message>
    <message>
        <source>More glucagon circulates than usual, which tends to raise the blood sugar.</source>
        <translation>循环中的胰高血糖素多于通常水平，这往往会使血糖升高。</translation>
    </message>
    <message>
        <source>Less glucagon circulates than usual, so less stored sugar is released.</source>
        <translation>循环中的胰高血糖素少于通常水平，因此释放的储存糖分较少。</translation>
    </message>
    <message>
        <source>The largest volume of air that can be breathed out after a full breath in is greater than usual.</source>
        <translation>充分吸气后所能呼出的最大气量大于通常水平。</translation>
    </message>
    <message>
        <source>The largest volume of air that can be breathed out after a full breath in is smaller than usual.</source>
        <translation>充分吸气后所能呼出的最大气量小于通常水平。</translation>
    </message>
    <message>
        <source>The lungs hold more air than usual after a full breath in.</source>
        <translation>充分吸气后肺内容纳的空气多于通常水平。</translation>
    </message>
    <message>
        <source>The lungs hold less air than usual after a full breath in.</source>
        <translation>充分吸气后肺内容纳的空气少于通常水平。</translation>
    </message>
    <message>
        <source>The airways offer more resistance to the flow of air than usual, so breathing takes more effort.</source>
        <translation>气道对气流的阻力大于通常水平，因此呼吸更费力。</translation>
    </message>
    <message>
        <source>The airways offer less resistance to the flow of air than usual.</source>
        <translation>气道对气流的阻力小于通常水平。</translation>
    </message>
    <message>
        <source>The arterial blood carries more oxygen than usual.</source>
        <translation>动脉血携带的氧气多于通常水平。</translation>
    </message>
    <message>
        <source>The arterial blood carries less oxygen than usual.</source>
        <translation>动脉血携带的氧气少于通常水平。</translation>
    </message>
    <message>
        <source>The pancreas releases more insulin than usual.</source>
        <translation>胰腺释放的胰岛素多于通常水平。</translation>
    </message>
    <message>
        <source>The pancreas releases less insulin than usual.</source>
        <translation>胰腺释放的胰岛素少于通常水平。</translation>
    </message>
    <message>
        <source>The level of sugar in the blood is higher than usual.</source>
        <translation>血液中的糖水平高于通常水平。</translation>
    </message>
    <message>
        <source>The level of sugar in the blood is lower than usual.</source>
        <translation>血液中的糖水平低于通常水平。</translation>
    </message>
    <message>
        <source>Sugar is counted as present in the urine.</source>
        <translation>尿液中计为含有糖分。</translation>
    </message>
    <message>
        <source>No sugar is counted in the urine.</source>
        <translation>尿液中未计有糖分。</translation>
    </message>
    <message>
        <source>No Direction: the fibres of the lumbar discs keep their place without bulging towards either side.</source>
        <translation>无方向：腰椎间盘的纤维保持原位，未向任何一侧膨出。</translation>
    </message>
    <message>
        <source>A named direction describes fibres bulging towards that side.</source>
        <translation>注明方向表示纤维向该侧膨出。</translation>
    </message>
    <message>
        <source>The degree is given as a u-value; a value below u0.2 lies within the health scope.</source>
        <translation>程度以 u 值表示；低于 u0.2 的数值在健康范围之内。</translation>
    </message>
    <message>
        <source>A higher u-value describes the shoulder muscles and their sheaths sticking together more firmly, which limits movement.</source>
        <translation>u 值越高，表示肩部肌肉及其筋膜粘连越紧，从而限制活动。</translation>
    </message>
    <message>
        <source>+: the circulation reaches the hands and feet as usual.</source>
        <translation>+：血液循环如常到达手脚。</translation>
    </message>
    <message>
        <source>Another mark describes the circulation reaching the hands and feet less fully than usual.</source>
        <translation>其他标记表示血液循环到达手脚的程度不如通常充分。</translation>
    </message>
    <message>
        <source>The age of the ligaments is given as a share; 10% to 40% lies within the health scope.</source>
        <translation>韧带年龄以百分比表示；10% 至 40% 在健康范围之内。</translation>
    </message>
    <message>
        <source>A higher share describes ligaments that have become stiffer and less elastic than usual.</source>
        <translation>百分比越高，表示韧带比通常更僵硬、弹性更差。</translation>
    </message>
    <message>
        <source>the database copy cannot be read (%1)</source>
        <translation>无法读取数据库副本（%1）</translation>
    </message>
    <message>
        <source>the archive holds no entry</source>
        <translation>压缩包中没有任何条目</translation>
    </message>
    <message>
        <source>the first entry is not %1</source>
        <translation>第一个条目不是 %1</translation>
    </message>
    <message>
        <source>the entry is encrypted</source>
        <translation>该条目已加密</translation>
    </message>
    <message>
        <source>the entry uses an unknown compression method</source>
        <translation>该条目使用了未知的压缩方法</translation>
    </message>
    <message>
        <source>not enough free space: the database needs %1 bytes</source>
        <translation>可用空间不足：数据库需要 %1 字节</translation>
    </message>
    <message>
        <source>the compressed data cannot be read (code %1)</source>
        <translation>无法读取压缩数据（代码 %1）</translation>
    </message>
    <message>
        <source>the copy cannot be written (%1)</source>
        <translation>无法写入副本（%1）</translation>
    </message>
    <message>
        <source>the file is not a zip archive</source>
        <translation>该文件不是 zip 压缩包</translation>
    </message>
    <message>
        <source>the entry cannot be opened</source>
        <translation>无法打开该条目</translation>
    </message>
    <message>
        <source>the copy cannot be created (%1)</source>
        <translation>无法创建副本（%1）</translation>
    </message>
    <message>
        <source>the entry's data does not match its checksum</source>
        <translation>该条目的数据与其校验和不符</translation>
    </message>
    <message>
        <source>the entry cannot be read to its end</source>
        <translation>无法将该条目读取到末尾</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>From now on backups of %1 are sealed; restoring one needs the key file %2 and its passphrase.</source>
        <translation>从现在起，%1 的备份均为加密备份；还原时需要密钥文件 %2 及其口令。</translation>
    </message>
    <message>
        <source>From now on backups of %1 are plain zip archives.</source>
        <translation>从现在起，%1 的备份均为普通 zip 压缩包。</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>the backup file %1 would overwrite the database itself</source>
        <translation>备份文件 %1 将会覆盖数据库本身</translation>
    </message>
    <message>
        <source>the database is damaged: %1</source>
        <translation>数据库已损坏：%1</translation>
    </message>
    <message>
        <source>the database cannot be read (%1)</source>
        <translation>无法读取数据库（%1）</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>copying the database failed (%1)</source>
        <translation>复制数据库失败（%1）</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>该文件不是数据库</translation>
    </message>
    <message>
        <source>the database cannot be opened (%1)</source>
        <translation>无法打开数据库（%1）</translation>
    </message>
    <message>
        <source>another connection is using the database</source>
        <translation>另一个连接正在使用该数据库</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <translation>无法将 %1 移到一旁：%2</translation>
    </message>
    <message>
        <source>cannot copy the backup into the folder: %1</source>
        <translation>无法将备份复制到文件夹中：%1</translation>
    </message>
    <message>
        <source>cannot read the packed backup: %1</source>
        <translation>无法读取打包的备份：%1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk: %2</source>
        <translation>无法将 %1 写入磁盘：%2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <translation>无法回读 %1：%2</translation>
    </message>
    <message>
        <source>The scheduled backup into %1 was not made: %2.</source>
        <translation>未能完成到 %1 的计划备份：%2。</translation>
    </message>
    <message>
        <source>The backup %1 has been written and checked.</source>
        <translation>备份 %1 已写入并通过检查。</translation>
    </message>
    <message>
        <source>Today's backup has been made already.</source>
        <translation>今天的备份已经完成。</translation>
    </message>
    <message>
        <source>no backup folder is set</source>
        <translation>未设置备份文件夹</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>该文件夹不存在</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>该路径不是文件夹</translation>
    </message>
    <message>
        <source>it was cancelled before it was complete</source>
        <translation>备份在完成前被取消</translation>
    </message>
    <message>
        <source>it was interrupted before it was complete (the program or the computer stopped)</source>
        <translation>备份在完成前被中断（程序或计算机已停止）</translation>
    </message>
    <message>
        <source>the copy in the folder reads back different from what was written</source>
        <translation>文件夹中的副本回读内容与写入内容不同</translation>
    </message>
    <message>
        <source>the register failed its check (%1); the backup %2 was kept and no older backup was removed</source>
        <translation>登记库未通过检查（%1）；已保留备份 %2，且未删除任何较早的备份</translation>
    </message>
    <message>
        <source> The older backup %1 could not be removed: %2.</source>
        <translation> 无法删除较早的备份 %1：%2。</translation>
    </message>
    <message>
        <source>the packed archive cannot be read</source>
        <translation>无法读取打包的压缩包</translation>
    </message>
    <message>
        <source>the file is not a sealed backup</source>
        <translation>该文件不是加密备份</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: %2.</source>
        <translation>无法读取密钥文件 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is not a backup key file.</source>
        <translation>%1 不是备份密钥文件。</translation>
    </message>
    <message>
        <source>The key file %1 was made by a newer program and cannot be used here.</source>
        <translation>密钥文件 %1 由较新的程序创建，无法在此使用。</translation>
    </message>
    <message>
        <source>The passphrase does not open the key file %1 (or the file has been altered).</source>
        <translation>该口令无法打开密钥文件 %1（或该文件已被修改）。</translation>
    </message>
    <message>
        <source>The key file %1 exists already; choose a new name, so no key is lost.</source>
        <translation>密钥文件 %1 已存在；请选择新名称，以免丢失密钥。</translation>
    </message>
    <message>
        <source>The key file %1 could not be written: %2.</source>
        <translation>无法写入密钥文件 %1：%2。</translation>
    </message>
    <message>
        <source>The backup key could not be stored in the register: %1.</source>
        <translation>无法将备份密钥存储到登记库中：%1。</translation>
    </message>
    <message>
        <source>The backup key of the register could not be read: %1.</source>
        <translation>无法读取登记库的备份密钥：%1。</translation>
    </message>
    <message>
        <source>The passphrase must not be empty.</source>
        <translation>口令不能为空。</translation>
    </message>
    <message>
        <source>the cryptography library could not be started</source>
        <translation>无法启动加密库</translation>
    </message>
    <message>
        <source>This backup is sealed: give its key file and passphrase to restore it.</source>
        <translation>此备份为加密备份：请提供其密钥文件和口令以进行还原。</translation>
    </message>
    <message>
        <source>The key file does not belong to this backup: it is the key of another register, or of another key pair of this one.</source>
        <translation>该密钥文件不属于此备份：它是另一个登记库的密钥，或是本登记库另一个密钥对的密钥。</translation>
    </message>
    <message>
        <source>The sealed backup was made by a newer program and cannot be opened here.</source>
        <translation>该加密备份由较新的程序创建，无法在此打开。</translation>
    </message>
    <message>
        <source>The sealed backup is damaged or has been altered.</source>
        <translation>该加密备份已损坏或已被修改。</translation>
    </message>
    <message>
        <source>The sealed backup is incomplete: it ends before its last part.</source>
        <translation>该加密备份不完整：它在最后一部分之前就已结束。</translation>
    </message>
    <message>
        <source>the sealed archive could not be written</source>
        <translation>无法写入加密压缩包</translation>
    </message>
    <message>
        <source>a setting cannot hold a line break</source>
        <translation>设置值不能包含换行符</translation>
    </message>
    <message>
        <source>a work file cannot be noted under the name %1</source>
        <translation>无法以名称 %1 记录工作文件</translation>
    </message>
    <message>
        <source>cannot note the work in %1: %2</source>
        <translation>无法在 %1 中记录工作：%2</translation>
    </message>
    <message>
        <source>cannot note the work in %1</source>
        <translation>无法在 %1 中记录工作</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>cannot move %1 to %2: %3</source>
        <translation>无法将 %1 移动到 %2：%3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>无法在 %1 中创建文件：%2</translation>
    </message>
    <message>
        <source>cannot find a free file name beside %1</source>
        <translation>无法在 %1 旁找到可用的文件名</translation>
    </message>
    <message>
        <source>there is no finished file to put in place</source>
        <translation>没有可放置到位的已完成文件</translation>
    </message>
    <message>
        <source>the archive cannot be created (%1)</source>
        <translation>无法创建压缩包（%1）</translation>
    </message>
    <message>
        <source>the archive cannot be written (%1)</source>
        <translation>无法写入压缩包（%1）</translation>
    </message>
    <message>
        <source>the archive cannot be written (refused)</source>
        <translation>无法写入压缩包（被拒绝）</translation>
    </message>
    <message>
        <source>a file broke off while it was read</source>
        <translation>读取时文件中断</translation>
    </message>
    <message>
        <source>%1: the register's version is missing</source>
        <translation>%1：登记库的版本信息缺失</translation>
    </message>
    <message>
        <source>a server (%1)</source>
        <translation>服务器（%1）</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>本地服务器</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>the port "%1" is not a number</source>
        <translation>端口“%1”不是数字</translation>
    </message>
    <message>
        <source>refusing to overwrite the existing file %1</source>
        <translation>拒绝覆盖已有文件 %1</translation>
    </message>
    <message>
        <source>refusing to write into %1: it already holds tables of the register (%2 ...)</source>
        <translation>拒绝写入 %1：其中已含有登记库的表（%2 ...）</translation>
    </message>
    <message>
        <source>only one SQL statement can run at a time</source>
        <translation>一次只能执行一条 SQL 语句</translation>
    </message>
    <message>
        <source>empty SQL statement</source>
        <translation>SQL 语句为空</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator shaped by the person's data; they are not measured. This program is not a medical device.</source>
        <translation>报告数值由伪随机数生成器根据人员的资料生成，并非测量所得。本程序不是医疗器械。</translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator and are not measurements. Not a medical device.</source>
        <translation>报告数值由伪随机数生成器生成，并非测量值。不是医疗器械。</translation>
    </message>
    <message>
        <source>Halvoret Help</source>
        <translation>Halvoret 帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>DEMONSTRATION - the sensor is simulated and always reports contact. No person is being tested.</source>
        <translation>演示模式——传感器为模拟，始终报告有接触。当前没有对任何人员进行检测。</translation>
    </message>
    <message>
        <source>Demonstration mode: the sensor is simulated.</source>
        <translation>演示模式：传感器为模拟。</translation>
    </message>
    <message>
        <source>%1, age %2</source>
        <translation>%1，%2 岁</translation>
    </message>
    <message>
        <source>Test - %1</source>
        <translation>检测 - %1</translation>
    </message>
    <message>
        <source>Time left: %1 s</source>
        <translation>剩余时间：%1 秒</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Meter %1</source>
        <translation>仪表 %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>电平 %1</translation>
    </message>
    <message>
        <source>The displays move while there is contact; they are not readings of the person.</source>
        <translation>有接触时显示会变化；这些不是受测者的读数。</translation>
    </message>
    <message>
        <source>Register: %1</source>
        <translation>登记库：%1</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>%1 的密码：</translation>
    </message>
    <message>
        <source>The register %1 is damaged: %2.</source>
        <translation>登记库 %1 已损坏：%2。</translation>
    </message>
    <message>
        <source>Restore the latest backup before anything more is written into it.</source>
        <translation>在向其写入任何新数据之前，请先还原最近的备份。</translation>
    </message>
    <message>
        <source>What it holds can still be read, but it should take no new data: restore the latest backup with the Restore button. Until then imports are refused.</source>
        <translation>其中的内容仍可读取，但不应再写入新数据：请使用“还原”按钮还原最近的备份。在此之前将拒绝导入。</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>The connection to the database server was lost, so the last change may not have been stored. Please check it and try again.</source>
        <translation>与数据库服务器的连接已断开，最后一次更改可能未保存。请检查后重试。</translation>
    </message>
    <message>
        <source>Every tested person belongs to a group. Please add a group first, then choose it here.</source>
        <translation>每位受测者都属于一个组。请先添加一个组，然后在此处选择。</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted meanwhile. Nothing was saved.</source>
        <translation>此人员已不在数据库中；在此期间已被删除。未保存任何内容。</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted at another station.</source>
        <translation>此人员已不在数据库中；已在另一工作站上被删除。</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted at another station. The test was not saved.</source>
        <translation>此人员已不在数据库中；已在另一工作站上被删除。本次检测未保存。</translation>
    </message>
    <message>
        <source>This group is no longer in the database; it was deleted meanwhile. Nothing was saved.</source>
        <translation>此组已不在数据库中；在此期间已被删除。未保存任何内容。</translation>
    </message>
    <message>
        <source>The height is %1 cm, outside the usual 30 to 250 cm. Is this right?</source>
        <translation>身高为 %1 cm，超出通常的 30 至 250 cm 范围。是否正确？</translation>
    </message>
    <message>
        <source>The weight is %1 kg, outside the usual 2 to 400 kg. Is this right?</source>
        <translation>体重为 %1 kg，超出通常的 2 至 400 kg 范围。是否正确？</translation>
    </message>
    <message>
        <source>Only whole numbers can be typed here; "%1" was not taken.</source>
        <translation>此处只能输入整数；未接受“%1”。</translation>
    </message>
    <message>
        <source>Type the date as yyyy-mm-dd with digits and "-"; "%1" was not taken.</source>
        <translation>请按 yyyy-mm-dd 格式使用数字和“-”输入日期；未接受“%1”。</translation>
    </message>
    <message>
        <source>%1 is not a date: the day does not exist.</source>
        <translation>%1 不是有效日期：该日不存在。</translation>
    </message>
    <message>
        <source>%1 is not a whole date; type it as yyyy-mm-dd, for example 1990-07-15.</source>
        <translation>%1 不是完整日期；请按 yyyy-mm-dd 格式输入，例如 1990-07-15。</translation>
    </message>
    <message>
        <source>Select the person to edit in the tree, then choose Edit again.</source>
        <translation>请在树中选择要编辑的人员，然后再次选择“编辑”。</translation>
    </message>
    <message>
        <source>Select the person to delete in the tree, then choose Delete again.</source>
        <translation>请在树中选择要删除的人员，然后再次选择“删除”。</translation>
    </message>
    <message>
        <source>Select the group to edit in the tree, then choose Edit again.</source>
        <translation>请在树中选择要编辑的组，然后再次选择“编辑”。</translation>
    </message>
    <message>
        <source>Select the group to delete in the tree, then choose Delete again.</source>
        <translation>请在树中选择要删除的组，然后再次选择“删除”。</translation>
    </message>
    <message>
        <source>No tested person matches.</source>
        <translation>没有匹配的受测者。</translation>
    </message>
    <message>
        <source>The person was not deleted.</source>
        <translation>未删除该人员。</translation>
    </message>
    <message>
        <source>The tests were not deleted.</source>
        <translation>未删除这些检测。</translation>
    </message>
    <message>
        <source>There is no person %1 in the register; nothing was erased.</source>
        <translation>登记库中没有人员 %1；未清除任何内容。</translation>
    </message>
    <message>
        <source>The tests were erased from the register, but not all of their pages could be removed: %1.</source>
        <translation>检测已从登记库中清除，但并非其所有页面都能删除：%1。</translation>
    </message>
    <message>
        <source>The database could not be opened, so no report was made.</source>
        <translation>无法打开数据库，因此未生成报告。</translation>
    </message>
    <message>
        <source>There is no test %1 in the database, so no report was made.</source>
        <translation>数据库中没有检测 %1，因此未生成报告。</translation>
    </message>
    <message>
        <source>The person of test %1 is no longer in the database, so no report was made.</source>
        <translation>检测 %1 的人员已不在数据库中，因此未生成报告。</translation>
    </message>
    <message>
        <source>The list of reports could not be read, so no report was made.</source>
        <translation>无法读取报告列表，因此未生成报告。</translation>
    </message>
    <message>
        <source>The report settings could not be read, so no report was made.</source>
        <translation>无法读取报告设置，因此未生成报告。</translation>
    </message>
    <message>
        <source>The database holds no report settings, so no report was made.</source>
        <translation>数据库中没有报告设置，因此未生成报告。</translation>
    </message>
    <message>
        <source>The report pages of this test could not be written, so the Reports folder keeps the pages it held before: %1.</source>
        <translation>无法写入此检测的报告页面，因此 Reports 文件夹保留其原有页面：%1。</translation>
    </message>
    <message>
        <source>The report values of this test could not be stored; the pages show only what the database holds.</source>
        <translation>无法保存此检测的报告数值；页面仅显示数据库中已有的内容。</translation>
    </message>
    <message>
        <source>The summary of abnormal items of this test could not be stored.</source>
        <translation>无法保存此检测的异常项目汇总。</translation>
    </message>
    <message>
        <source>The body composition report was left empty: the person's height and weight must be whole numbers, the height above 80 cm for a man and above 70 cm for a woman.</source>
        <translation>人体成分报告为空：人员的身高和体重必须为整数，男性身高须超过 80 cm，女性身高须超过 70 cm。</translation>
    </message>
    <message>
        <source>The page could not be printed: %1.</source>
        <translation>无法打印该页面：%1。</translation>
    </message>
    <message>
        <source>The reports could not be printed: %1.</source>
        <translation>无法打印这些报告：%1。</translation>
    </message>
    <message>
        <source>The PDF file was not saved to %1: %2.</source>
        <translation>PDF 文件未保存到 %1：%2。</translation>
    </message>
    <message>
        <source>the page %1 does not exist</source>
        <translation>页面 %1 不存在</translation>
    </message>
    <message>
        <source>the page %1 could not be loaded</source>
        <translation>无法加载页面 %1</translation>
    </message>
    <message>
        <source>the page %1 could not be turned into PDF</source>
        <translation>无法将页面 %1 转换为 PDF</translation>
    </message>
    <message>
        <source>the pages could not be put together (%1)</source>
        <translation>无法合并页面（%1）</translation>
    </message>
    <message>
        <source>the header and footer could not be drawn (%1)</source>
        <translation>无法绘制页眉和页脚（%1）</translation>
    </message>
    <message>
        <source>the printer did not accept the job</source>
        <translation>打印机未接受该作业</translation>
    </message>
    <message>
        <source>the finished pages could not be read</source>
        <translation>无法读取已完成的页面</translation>
    </message>
    <message>
        <source>the list of reports of this test could not be read</source>
        <translation>无法读取此检测的报告列表</translation>
    </message>
    <message>
        <source>Values on this page are generated by software from the person's details; nothing was measured. Not a medical device.</source>
        <translation>本页数值由软件根据人员的资料生成；未进行任何测量。不是医疗器械。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Reports of test %1</source>
        <translation>检测 %1 的报告</translation>
    </message>
    <message>
        <source>Compositive Report</source>
        <translation>综合报告</translation>
    </message>
    <message>
        <source>Preparing report %1 of %2 ...</source>
        <translation>正在准备第 %1 份报告，共 %2 份……</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>正在打印第 %1 页，共 %2 页……</translation>
    </message>
    <message>
        <source>Printing …</source>
        <translation>正在打印…</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>已打印</translation>
    </message>
    <message>
        <source>Printer %1: %2</source>
        <translation>打印机 %1：%2</translation>
    </message>
    <message>
        <source>The job on printer %1 did not print: %2.</source>
        <translation>打印机 %1 上的作业未打印：%2。</translation>
    </message>
    <message>
        <source>the job on printer %1 did not print (%2)</source>
        <translation>打印机 %1 上的作业未打印（%2）</translation>
    </message>
    <message>
        <source>there is no printer %1</source>
        <translation>没有打印机 %1</translation>
    </message>
    <message>
        <source>no printer is set as the default</source>
        <translation>未设置默认打印机</translation>
    </message>
    <message>
        <source>the print server refused the job (%1)</source>
        <translation>打印服务器拒绝了该作业（%1）</translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation>无法读取文件 %1</translation>
    </message>
    <message>
        <source>the file %1 could not be written</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>作业已取消</translation>
    </message>
    <message>
        <source>the printer gave up the job</source>
        <translation>打印机放弃了该作业</translation>
    </message>
    <message>
        <source>the job is held</source>
        <translation>作业被挂起</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>打印机已停止</translation>
    </message>
    <message>
        <source>its state could not be read (%1)</source>
        <translation>无法读取其状态（%1）</translation>
    </message>
    <message>
        <source>The print setting was not saved: %1.</source>
        <translation>打印设置未保存：%1。</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>无法将页面保存到 %1。</translation>
    </message>
    <message>
        <source>The comparison page %1 could not be written (%2).</source>
        <translation>无法写入对比页面 %1（%2）。</translation>
    </message>
    <message>
        <source>%1, test of %2</source>
        <translation>%1，%2 的检测</translation>
    </message>
    <message>
        <source>Test of %1</source>
        <translation>%1 的检测</translation>
    </message>
    <message>
        <source>This test has not been analysed yet: pick it on the Tested Record tab and choose Get Report first.</source>
        <translation>此检测尚未分析：请先在“检测记录”选项卡中选中该检测，然后选择“获取报告”。</translation>
    </message>
    <message>
        <source>This test has no moderately abnormal items.</source>
        <translation>此检测没有中度异常的项目。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>The reports were not saved to %1: %2.</source>
        <translation>报告未保存到 %1：%2。</translation>
    </message>
    <message>
        <source>The reports were saved to %1, but these files could not be read and are missing from it:</source>
        <translation>报告已保存到 %1，但以下文件无法读取，因而未包含在其中：</translation>
    </message>
    <message>
        <source>The settings row is missing from the database, so nothing was saved.</source>
        <translation>数据库中缺少设置行，因此未保存任何内容。</translation>
    </message>
    <message>
        <source>The advice with order number %1 is no longer in the database, so its text was not saved.</source>
        <translation>序号为 %1 的建议已不在数据库中，因此其文本未保存。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is empty: it has no header line.</source>
        <translation>该文件为空：没有标题行。</translation>
    </message>
    <message>
        <source>The file is not text: these bytes are neither UTF-8 nor UTF-16 with a byte-order mark.</source>
        <translation>该文件不是文本：这些字节既不是 UTF-8，也不是带字节顺序标记的 UTF-16。</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not a text file (UTF-16 needs its byte-order mark).</source>
        <translation>该文件含有 NUL 字节，因此不是文本文件（UTF-16 需要字节顺序标记）。</translation>
    </message>
    <message>
        <source>A quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>未加引号的字段中出现了引号，或者右引号之后还有文本。</translation>
    </message>
    <message>
        <source>A quoted field that begins in this row is never closed.</source>
        <translation>从此行开始的带引号字段始终未闭合。</translation>
    </message>
    <message>
        <source>A field is longer than 1 MB.</source>
        <translation>某个字段超过 1 MB。</translation>
    </message>
    <message>
        <source>The first line is longer than 64 KB, so it is not a header line.</source>
        <translation>第一行超过 64 KB，因此不是标题行。</translation>
    </message>
    <message>
        <source>The header has more than 256 columns.</source>
        <translation>标题行超过 256 列。</translation>
    </message>
    <message>
        <source>The header line has no column %1; the columns Name, Sex and Birthday are required.</source>
        <translation>标题行中没有 %1 列；必须有 Name、Sex 和 Birthday 列。</translation>
    </message>
    <message>
        <source>The header names the column %1 twice.</source>
        <translation>标题行中 %1 列出现了两次。</translation>
    </message>
    <message>
        <source>The file has a header line but no persons.</source>
        <translation>该文件有标题行，但没有人员。</translation>
    </message>
    <message>
        <source>The row has %1 fields; the header has %2.</source>
        <translation>该行有 %1 个字段；标题行有 %2 个。</translation>
    </message>
    <message>
        <source>The sex must be M, F, Male or Female, not "%1".</source>
        <translation>性别必须为 M、F、Male 或 Female，而不是“%1”。</translation>
    </message>
    <message>
        <source>The birthday must be a date written yyyy-mm-dd, not "%1".</source>
        <translation>出生日期必须是按 yyyy-mm-dd 格式书写的日期，而不是“%1”。</translation>
    </message>
    <message>
        <source>The birthday "%1" is not a date: the day does not exist.</source>
        <translation>出生日期“%1”不是有效日期：该日不存在。</translation>
    </message>
    <message>
        <source>%1, born %2, is already in this group; the row is skipped.</source>
        <translation>%1（出生于 %2）已在此组中；跳过该行。</translation>
    </message>
    <message>
        <source>%1, born %2, is already on line %3; the row is skipped.</source>
        <translation>%1（出生于 %2）已在第 %3 行中；跳过该行。</translation>
    </message>
    <message>
        <source>There is no group %1.</source>
        <translation>没有组 %1。</translation>
    </message>
    <message>
        <source>Several groups are named %1; name the one you mean by its number, e.g. #%2.</source>
        <translation>有多个组名为 %1；请用编号指明所指的组，例如 #%2。</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 rows are not valid.</source>
        <translation>未导入任何内容：%1 行无效。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>未导入任何内容。</translation>
    </message>
    <message>
        <source>No space left on the disk: nothing was imported.</source>
        <translation>磁盘空间不足：未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 persons were imported into the group %2; %3 duplicates were skipped.</source>
        <translation>已将 %1 名人员导入组 %2；跳过了 %3 个重复项。</translation>
    </message>
    <message>
        <source>All rows are valid: %1 persons would be imported into the group %2; %3 duplicates would be skipped. Nothing was changed (dry run).</source>
        <translation>所有行均有效：将有 %1 名人员导入组 %2；将跳过 %3 个重复项。未作任何更改（试运行）。</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>导入人员</translation>
    </message>
    <message>
        <source>Select the group the persons are to be imported into, then choose Import again.</source>
        <translation>请选择要将人员导入到的组，然后再次选择“导入”。</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>正在读取 %1 ...</translation>
    </message>
    <message>
        <source>Rows that can be imported: %1. Not valid: %2. Duplicates: %3.</source>
        <translation>可导入的行：%1。无效：%2。重复：%3。</translation>
    </message>
    <message>
        <source>Import the valid rows</source>
        <translation>导入有效的行</translation>
    </message>
    <message>
        <source>Import nothing</source>
        <translation>不导入</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>表格文本 (*.csv *.txt *.tsv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv);;All files (*)</source>
        <translation>表格文本 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>结果...</translation>
    </message>
    <message>
        <source>Register Exchange</source>
        <translation>登记库交换</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>Export the persons of the group</source>
        <translation>导出该组的人员</translation>
    </message>
    <message>
        <source>Export the latest results of the group's persons</source>
        <translation>导出该组人员的最新结果</translation>
    </message>
    <message>
        <source>Export the results of this test</source>
        <translation>导出此检测的结果</translation>
    </message>
    <message>
        <source>Select the group to export, then choose the command again.</source>
        <translation>请选择要导出的组，然后再次选择该命令。</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: no space left on the disk. Nothing was written.</source>
        <translation>无法写入文件 %1：磁盘空间不足。未写入任何内容。</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>无法读取数据库</translation>
    </message>
    <message>
        <source>There is no test %1 in the database.</source>
        <translation>数据库中没有检测 %1。</translation>
    </message>
    <message>
        <source>Test %1 has not been analysed yet, so it has no results to export. Get its report first.</source>
        <translation>检测 %1 尚未分析，因此没有可导出的结果。请先生成其报告。</translation>
    </message>
    <message>
        <source>%1 rows were written to %2.</source>
        <translation>已将 %1 行写入 %2。</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>无检测</translation>
    </message>
    <message>
        <source>not analysed</source>
        <translation>未分析</translation>
    </message>
    <message>
        <source>Test date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Test number</source>
        <translation>检测编号</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Normal range</source>
        <translation>正常范围</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>最近一次检测</translation>
    </message>
    <message>
        <source>Mildly abnormal</source>
        <translation>轻度异常</translation>
    </message>
    <message>
        <source>Moderately abnormal</source>
        <translation>中度异常</translation>
    </message>
    <message>
        <source>Severely abnormal</source>
        <translation>重度异常</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>The backup was not made: </source>
        <translation>未进行备份: </translation>
    </message>
    <message>
        <source>The backup file is damaged: </source>
        <translation>备份文件已损坏: </translation>
    </message>
    <message>
        <source>The backup does not hold a usable database: </source>
        <translation>备份中没有可用的数据库: </translation>
    </message>
    <message>
        <source>The backup could not be unpacked: </source>
        <translation>无法解压备份: </translation>
    </message>
    <message>
        <source>The database could not be replaced: </source>
        <translation>无法替换数据库: </translation>
    </message>
    <message>
        <source>The database folder is missing: </source>
        <translation>缺少数据库文件夹: </translation>
    </message>
    <message>
        <source>The disk is full: there is no space left in %1 for the restored database.</source>
        <translation>磁盘已满：%1 中没有空间存放还原的数据库。</translation>
    </message>
    <message>
        <source>The database is in use by another program. Close that program and restore again.</source>
        <translation>数据库正被另一程序使用。请关闭该程序后重新还原。</translation>
    </message>
    <message>
        <source>The backup was saved to %1, but the database in it is damaged (%2). A restore will refuse this backup. Keep the file: it may still help to repair the data.</source>
        <translation>备份已保存到 %1，但其中的数据库已损坏（%2）。还原时将拒绝此备份。请保留该文件：它仍可能有助于修复数据。</translation>
    </message>
    <message>
        <source> The database has not been changed.</source>
        <translation> 数据库未作更改。</translation>
    </message>
    <message>
        <source>the file system refused the operation</source>
        <translation>文件系统拒绝了该操作</translation>
    </message>
    <message>
        <source>%1 holds %2 rows after the copy, not %3</source>
        <translation>复制后 %1 含有 %2 行，而不是 %3 行</translation>
    </message>
    <message>
        <source>the tables cannot be read (%1)</source>
        <translation>无法读取表（%1）</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>缺少表 %1</translation>
    </message>
    <message>
        <source>the table %1 is there without the table %2</source>
        <translation>存在表 %1，但缺少表 %2</translation>
    </message>
    <message>
        <source>the table %1 does not have the expected columns</source>
        <translation>表 %1 没有预期的列</translation>
    </message>
    <message>
        <source>Cardiovascular and Cerebrovascular</source>
        <translation>心脑血管</translation>
    </message>
    <message>
        <source>Gastrointestinal Function</source>
        <translation>胃肠功能</translation>
    </message>
    <message>
        <source>Liver Function</source>
        <translation>肝功能</translation>
    </message>
    <message>
        <source>Gallbladder Function</source>
        <translation>胆囊功能</translation>
    </message>
    <message>
        <source>Pancreatic Function</source>
        <translation>胰腺功能</translation>
    </message>
    <message>
        <source>Kidney Function</source>
        <translation>肾功能</translation>
    </message>
    <message>
        <source>Lung Function</source>
        <translation>肺功能</translation>
    </message>
    <message>
        <source>Brain and Nerves</source>
        <translation>脑与神经</translation>
    </message>
    <message>
        <source>Spine and Joints</source>
        <translation>脊柱与关节</translation>
    </message>
    <message>
        <source>Bone and Rheumatism</source>
        <translation>骨骼与风湿</translation>
    </message>
    <message>
        <source>Blood Sugar</source>
        <translation>血糖</translation>
    </message>
    <message>
        <source>Basic Physical Condition</source>
        <translation>基础身体状况</translation>
    </message>
    <message>
        <source>Environmental Exposure</source>
        <translation>环境暴露</translation>
    </message>
    <message>
        <source>Trace Elements</source>
        <translation>微量元素</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>前列腺</translation>
    </message>
    <message>
        <source>Male Hormones</source>
        <translation>男性激素</translation>
    </message>
    <message>
        <source>Gynaecology</source>
        <translation>妇科</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Endocrine System</source>
        <translation>内分泌系统</translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Breast</source>
        <translation>乳腺</translation>
    </message>
    <message>
        <source>Vitamins</source>
        <translation>维生素</translation>
    </message>
    <message>
        <source>Amino Acids</source>
        <translation>氨基酸</translation>
    </message>
    <message>
        <source>Heavy Metals</source>
        <translation>重金属</translation>
    </message>
    <message>
        <source>Allergy</source>
        <translation>过敏</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Body Weight and Metabolism</source>
        <translation>体重与代谢</translation>
    </message>
    <message>
        <source>Bone Growth</source>
        <translation>骨骼生长</translation>
    </message>
    <message>
        <source>Coenzymes</source>
        <translation>辅酶</translation>
    </message>
    <message>
        <source>Semen</source>
        <translation>精液</translation>
    </message>
    <message>
        <source>Inflammation Markers</source>
        <translation>炎症指标</translation>
    </message>
    <message>
        <source>Blood Lipids</source>
        <translation>血脂</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>经络</translation>
    </message>
    <message>
        <source>Heart and Brain Circulation</source>
        <translation>心脑循环</translation>
    </message>
    <message>
        <source>Body Systems Overview</source>
        <translation>人体系统概览</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>大肠</translation>
    </message>
    <message>
        <source>Thyroid</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Neurotransmitters</source>
        <translation>神经递质</translation>
    </message>
    <message>
        <source>Body Composition</source>
        <translation>人体成分</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>OLE 初始化失败。请确认 OLE 库的版本正确。</translation>
    </message>
    <message>
        <source>Database connection error!</source>
        <translation>数据库连接错误！</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the system?</source>
        <translation>确定要退出系统吗？</translation>
    </message>
    <message>
        <source>Please select the tested person, And then point 'testing' button!</source>
        <translation>请先选择受测者，然后点击“检测”按钮！</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Tested Record</source>
        <translation>检测记录</translation>
    </message>
    <message>
        <source>Whether to delete the name:&lt;&lt;%s&gt;&gt;?<byte value="xd" />
(Note:Test data will also be deleted!)</source>
        <translation>是否删除姓名：&lt;&lt;%s&gt;&gt;？<byte value="xd" />
（注意：检测数据也将被删除！）</translation>
    </message>
    <message>
        <source>Has tested person under the current group, Please delete all of<byte value="xd" />
tested person, And then delete the group!</source>
        <translation>当前组中还有受测者，请先删除所有<byte value="xd" />
受测者，然后再删除该组！</translation>
    </message>
    <message>
        <source>Whether to delete the group of:&lt;&lt;%s&gt;&gt;?</source>
        <translation>是否删除组：&lt;&lt;%s&gt;&gt;？</translation>
    </message>
    <message>
        <source>The name can not be null!</source>
        <translation>姓名不能为空！</translation>
    </message>
    <message>
        <source>The birthday is error(less than 1 years old can not be tested)!</source>
        <translation>出生日期有误（未满 1 岁者不能检测）！</translation>
    </message>
    <message>
        <source>The height can not be null!</source>
        <translation>身高不能为空！</translation>
    </message>
    <message>
        <source>The weight can not be null!</source>
        <translation>体重不能为空！</translation>
    </message>
    <message>
        <source>Severe underweight</source>
        <translation>重度偏瘦</translation>
    </message>
    <message>
        <source>Mild underweight</source>
        <translation>轻度偏瘦</translation>
    </message>
    <message>
        <source>Standard body weight</source>
        <translation>标准体重</translation>
    </message>
    <message>
        <source>Slightly heavier than the standard</source>
        <translation>略高于标准体重</translation>
    </message>
    <message>
        <source>Severe partial fat</source>
        <translation>重度偏胖</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>身高</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <source>F</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>检测时间</translation>
    </message>
    <message>
        <source>Please select the appropriate detection of the tested person's<byte value="xd" />
record, And then point 'Get Report' button!</source>
        <translation>请选择受测者相应的检测<byte value="xd" />
记录，然后点击“获取报告”按钮！</translation>
    </message>
    <message>
        <source>Please select the records you want to delete!</source>
        <translation>请选择要删除的记录！</translation>
    </message>
    <message>
        <source>Whether to delete the selected records?</source>
        <translation>是否删除所选记录？</translation>
    </message>
    <message>
        <source>Testing complete.Please save the record.</source>
        <translation>检测完成。请保存记录。</translation>
    </message>
    <message>
        <source>Sorry, Did not find your hardware<byte value="xd" />
Verify that you have inserted the USB port detector!</source>
        <translation>抱歉，未找到硬件<byte value="xd" />
请确认已将检测器插入 USB 端口！</translation>
    </message>
    <message>
        <source>Expert Advice</source>
        <translation>专家建议</translation>
    </message>
    <message>
        <source>Backup finished!</source>
        <translation>备份完成！</translation>
    </message>
    <message>
        <source>Backup file to</source>
        <translation>备份文件到</translation>
    </message>
    <message>
        <source>Open backup file</source>
        <translation>打开备份文件</translation>
    </message>
    <message>
        <source>Can not find the backup database</source>
        <translation>找不到备份数据库</translation>
    </message>
    <message>
        <source>The database will be replaced, do you want to go on?</source>
        <translation>数据库将被替换，是否继续？</translation>
    </message>
    <message>
        <source>Restore finished! The application will exit after you click the 'OK' button and restart the application please</source>
        <translation>还原完成！点击“确定”按钮后程序将退出，请重新启动程序</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>报告名称</translation>
    </message>
    <message>
        <source>Indicate</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Save Successfully!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Sensitivity adjustment refers to the adjustment device detection rod sensitivity. For example: the special sensitive instrument will automatically take the value that can be properly lowered sensitivity; be detected for some people more difficult to detect when the apparatus may be appropriately increased sensitivity.</source>
        <translation>灵敏度调节是指调节设备检测棒的灵敏度。例如：对于特别敏感的仪器，可以适当降低灵敏度；对于较难检测的人员，可以适当提高灵敏度。</translation>
    </message>
    <message>
        <source>Comparative analysis of two test records to be selected, please re-select!</source>
        <translation>要进行对比分析，需选择两条检测记录，请重新选择！</translation>
    </message>
    <message>
        <source>Person's record...</source>
        <translation>人员档案...</translation>
    </message>
    <message>
        <source>Write the person's record to a new folder</source>
        <translation>将人员档案写入新文件夹</translation>
    </message>
    <message>
        <source>Please select a person to write the record of.</source>
        <translation>请选择要写出其档案的人员。</translation>
    </message>
    <message>
        <source>Person's record</source>
        <translation>人员档案</translation>
    </message>
    <message>
        <source>Writing the person's record...</source>
        <translation>正在写出人员档案...</translation>
    </message>
    <message>
        <source>The person's record was written to %1.</source>
        <translation>人员档案已写入 %1。</translation>
    </message>
    <message>
        <source>The person's record was not written to %1: %2.</source>
        <translation>人员档案未写入 %1：%2。</translation>
    </message>
    <message>
        <source>The person's record was not written to %1. %2</source>
        <translation>人员档案未写入 %1。%2</translation>
    </message>
    <message>
        <source>a file or folder of that name exists already, and a record is never written over one</source>
        <translation>已存在同名的文件或文件夹，而档案绝不会覆盖已有的文件或文件夹</translation>
    </message>
    <message>
        <source>there is no such person in the database</source>
        <translation>数据库中没有此人员</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>person record written</source>
        <translation>已写出人员档案</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>%1 的历史记录</translation>
    </message>
    <message>
        <source>History(&amp;H)</source>
        <translation>历史记录(&amp;H)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>The history could not be printed: %1.</source>
        <translation>无法打印历史记录：%1。</translation>
    </message>
    <message>
        <source>Export the history of this person</source>
        <translation>导出此人员的历史记录</translation>
    </message>
    <message>
        <source>Please select a tested person whose history you want to see.</source>
        <translation>请选择要查看其历史记录的受测者。</translation>
    </message>
    <message>
        <source>This person is no longer in the register; another station may have deleted them.</source>
        <translation>此人员已不在登记库中；可能已被另一台工作站删除。</translation>
    </message>
    <message>
        <source>The register could not be read.</source>
        <translation>无法读取登记库。</translation>
    </message>
    <message>
        <source>The person has no report numbered %1.</source>
        <translation>此人员没有编号为 %1 的报告。</translation>
    </message>
    <message>
        <source>This person has no analysed tests.</source>
        <translation>此人员没有已分析的检测。</translation>
    </message>
    <message>
        <source>This person has one analysed test; a history needs two.</source>
        <translation>此人员只有一次已分析的检测；历史记录需要至少两次。</translation>
    </message>
    <message>
        <source>The test of %1 (number %2) was never analysed; it is not shown.</source>
        <translation>%1 的检测（编号 %2）从未分析；不予显示。</translation>
    </message>
    <message>
        <source>no values stored</source>
        <translation>未存储数值</translation>
    </message>
    <message>
        <source>The values shown are generated by the program's pseudo-random generator from the person's details; they were never measured. Not a medical device.</source>
        <translation>所示数值由程序的伪随机数生成器根据人员的资料生成，从未经过测量。本程序不是医疗器械。</translation>
    </message>
    <message>
        <source>Moderately or severely abnormal items at each test (click a report to open it)</source>
        <translation>每次检测中中度或重度异常的项目（点击报告可将其打开）</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>MeasID</source>
        <translation>检测编号</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>%1 is not a readable PDF file: %2</source>
        <translation>%1 不是可读取的 PDF 文件：%2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>无法读取文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>the archive cannot be put in place (%1)</source>
        <translation>无法将压缩包放到目标位置（%1）</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign in to work with the register.</source>
        <translation>请登录以使用登记库。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Too many wrong answers. The next attempt is possible in %1 s.</source>
        <translation>错误次数过多。%1 秒后可再次尝试。</translation>
    </message>
    <message>
        <source>Station locked</source>
        <translation>工作站已锁定</translation>
    </message>
    <message>
        <source>This station is locked.</source>
        <translation>此工作站已锁定。</translation>
    </message>
    <message>
        <source>%1 may sign in again to go on. An administrator may take over, which ends %1's session.</source>
        <translation>%1 可重新登录以继续。管理员也可以接管，这将结束 %1 的会话。</translation>
    </message>
    <message>
        <source>Only the operator who locked the station or an administrator may go on here.</source>
        <translation>只有锁定此工作站的操作员或管理员才能在此继续。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Lock the station (Ctrl+L)</source>
        <translation>锁定工作站 (Ctrl+L)</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Sign out and return to the sign-in window</source>
        <translation>退出登录并返回登录窗口</translation>
    </message>
    <message>
        <source>Signed in: %1 (%2)</source>
        <translation>已登录：%1（%2）</translation>
    </message>
    <message>
        <source>Operator Accounts(&amp;O)</source>
        <translation>操作员账户(&amp;O)</translation>
    </message>
    <message>
        <source>Operator accounts</source>
        <translation>操作员账户</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Set Password...</source>
        <translation>设置密码...</translation>
    </message>
    <message>
        <source>Add an operator account</source>
        <translation>添加操作员账户</translation>
    </message>
    <message>
        <source>New password for %1</source>
        <translation>%1 的新密码</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>角色：</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>再次输入密码：</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Choose an account in the list first.</source>
        <translation>请先在列表中选择一个账户。</translation>
    </message>
    <message>
        <source>The operator accounts could not be read.</source>
        <translation>无法读取操作员账户。</translation>
    </message>
    <message>
        <source>Circulation readings outside the usual range are worth discussing with a physician, especially together with chest discomfort, breathlessness or dizziness.</source>
        <translation>循环读数超出通常范围时，值得与医生讨论，尤其是伴有胸部不适、气短或头晕时。</translation>
    </message>
    <message>
        <source>Regular moderate exercise, little salt, no smoking and enough sleep support the heart and blood vessels.</source>
        <translation>规律适度的运动、少盐、不吸烟和充足的睡眠有益于心脏和血管。</translation>
    </message>
    <message>
        <source>Lasting stomach pain, changes in bowel habits or weight loss without a reason should be examined by a physician.</source>
        <translation>持续的胃痛、排便习惯改变或不明原因的体重下降应由医生检查。</translation>
    </message>
    <message>
        <source>Regular meals eaten slowly, enough fibre and water, and little alcohol are kind to digestion.</source>
        <translation>按时进餐、细嚼慢咽、摄入足够的膳食纤维和水分、少饮酒，有益于消化。</translation>
    </message>
    <message>
        <source>Tiredness, yellowish skin or dark urine are reasons to have the liver checked by a physician.</source>
        <translation>疲倦、皮肤发黄或尿色深是请医生检查肝脏的理由。</translation>
    </message>
    <message>
        <source>Limiting alcohol, fatty food and unnecessary medicines eases the work of the liver.</source>
        <translation>限制饮酒、油腻食物和不必要的药物，可以减轻肝脏的负担。</translation>
    </message>
    <message>
        <source>Pain in the upper right abdomen after meals should be looked at by a physician.</source>
        <translation>饭后右上腹疼痛应请医生检查。</translation>
    </message>
    <message>
        <source>Regular, not too fatty meals and a healthy body weight support bile flow.</source>
        <translation>规律且不过于油腻的饮食以及健康的体重有益于胆汁流动。</translation>
    </message>
    <message>
        <source>Strong thirst, frequent urination or upper abdominal pain deserve a medical check.</source>
        <translation>强烈口渴、尿频或上腹部疼痛值得进行医学检查。</translation>
    </message>
    <message>
        <source>Limiting sugar and alcohol and keeping regular meal times support the pancreas.</source>
        <translation>限制糖和酒精、保持规律的进餐时间有益于胰腺。</translation>
    </message>
    <message>
        <source>Swelling, changes in urine or raised blood pressure are reasons to have the kidneys examined.</source>
        <translation>水肿、尿液变化或血压升高是检查肾脏的理由。</translation>
    </message>
    <message>
        <source>Drinking enough water and keeping salt and protein intake moderate support the kidneys.</source>
        <translation>饮用足够的水、适度控制盐和蛋白质的摄入有益于肾脏。</translation>
    </message>
    <message>
        <source>A lasting cough or shortness of breath should be examined by a physician.</source>
        <translation>持续咳嗽或气短应由医生检查。</translation>
    </message>
    <message>
        <source>Fresh air, regular endurance exercise and not smoking keep the lungs working well.</source>
        <translation>新鲜空气、规律的耐力运动和不吸烟可使肺部保持良好功能。</translation>
    </message>
    <message>
        <source>Frequent headaches, dizziness or memory complaints are worth discussing with a physician.</source>
        <translation>经常头痛、头晕或记忆力问题值得与医生讨论。</translation>
    </message>
    <message>
        <source>Enough sleep, mental activity and breaks from screens help concentration and mood.</source>
        <translation>充足的睡眠、适当的脑力活动和远离屏幕的休息有助于注意力和情绪。</translation>
    </message>
    <message>
        <source>Back or shoulder pain that radiates or lasts for weeks should be examined by a physician.</source>
        <translation>放射性或持续数周的背痛或肩痛应由医生检查。</translation>
    </message>
    <message>
        <source>Good posture, regular movement breaks and stretching relieve the spine and joints.</source>
        <translation>良好的姿势、定时活动休息和伸展运动可减轻脊柱和关节的负担。</translation>
    </message>
    <message>
        <source>A bone density examination can clarify the state of the bones, especially after a fracture.</source>
        <translation>骨密度检查可以明确骨骼状况，尤其是在骨折之后。</translation>
    </message>
    <message>
        <source>Calcium-rich food, vitamin D from daylight and weight-bearing exercise support the bones.</source>
        <translation>富含钙的食物、日照带来的维生素 D 和负重运动有益于骨骼。</translation>
    </message>
    <message>
        <source>Joint swelling or morning stiffness that lasts should be assessed by a physician.</source>
        <translation>持续的关节肿胀或晨僵应由医生评估。</translation>
    </message>
    <message>
        <source>Keeping warm, moving regularly and keeping a healthy weight are good for the joints.</source>
        <translation>注意保暖、规律活动和保持健康体重对关节有益。</translation>
    </message>
    <message>
        <source>A blood glucose test by a physician or pharmacy gives a reliable measurement.</source>
        <translation>由医生或药店进行的血糖检测可以得到可靠的测量结果。</translation>
    </message>
    <message>
        <source>Fewer sweets and sugary drinks, whole-grain food and daily activity keep blood sugar steady.</source>
        <translation>少吃甜食、少喝含糖饮料、吃全谷物食品并每天活动，可使血糖保持稳定。</translation>
    </message>
    <message>
        <source>Lasting fatigue or reduced performance can have many causes; a general check-up helps to find them.</source>
        <translation>持续疲劳或体能下降可能有多种原因；全面体检有助于找出原因。</translation>
    </message>
    <message>
        <source>Drinking enough, sleeping regularly and moving daily support general well-being.</source>
        <translation>充足饮水、规律睡眠和每天活动有益于整体健康。</translation>
    </message>
    <message>
        <source>If you work with chemicals or radiation, follow the occupational health checks of your workplace.</source>
        <translation>如果您的工作接触化学品或辐射，请遵守工作单位的职业健康检查规定。</translation>
    </message>
    <message>
        <source>Reducing tobacco, strong coffee and unnecessary exposure to chemicals lowers the load on the body.</source>
        <translation>减少吸烟、浓咖啡以及不必要的化学品接触，可以减轻身体的负担。</translation>
    </message>
    <message>
        <source>A laboratory test ordered by a physician can determine actual mineral levels.</source>
        <translation>由医生开具的实验室检测可以测定实际的矿物质水平。</translation>
    </message>
    <message>
        <source>A varied diet with vegetables, fruit, whole grains, nuts and fish provides most minerals.</source>
        <translation>包含蔬菜、水果、全谷物、坚果和鱼类的多样化饮食可以提供大多数矿物质。</translation>
    </message>
    <message>
        <source>Changes in urination should be examined by a urologist.</source>
        <translation>排尿情况发生变化时应由泌尿科医生检查。</translation>
    </message>
    <message>
        <source>Drinking enough, moving regularly and avoiding long sitting are good for the prostate.</source>
        <translation>充足饮水、规律活动和避免久坐对前列腺有益。</translation>
    </message>
    <message>
        <source>Lasting lack of energy or libido can be discussed with a physician.</source>
        <translation>持续的精力不足或性欲减退可以与医生讨论。</translation>
    </message>
    <message>
        <source>Enough sleep, exercise and stress reduction support the hormone balance.</source>
        <translation>充足的睡眠、运动和减轻压力有益于激素平衡。</translation>
    </message>
    <message>
        <source>Unusual bleeding, pain or discharge should be examined by a gynaecologist.</source>
        <translation>异常出血、疼痛或分泌物应由妇科医生检查。</translation>
    </message>
    <message>
        <source>Regular gynaecological check-ups are recommended at every age.</source>
        <translation>建议在各个年龄段定期进行妇科检查。</translation>
    </message>
    <message>
        <source>Skin changes that grow, itch or bleed should be shown to a dermatologist.</source>
        <translation>增大、发痒或出血的皮肤变化应请皮肤科医生查看。</translation>
    </message>
    <message>
        <source>Sun protection, enough water and gentle skin care keep the skin healthy.</source>
        <translation>防晒、充足饮水和温和的护肤可保持皮肤健康。</translation>
    </message>
    <message>
        <source>Unexplained weight change, tiredness or feeling cold or hot can be discussed with a physician.</source>
        <translation>不明原因的体重变化、疲倦或怕冷怕热可以与医生讨论。</translation>
    </message>
    <message>
        <source>A regular daily rhythm with enough sleep supports the hormone glands.</source>
        <translation>规律的日常作息和充足的睡眠有益于内分泌腺。</translation>
    </message>
    <message>
        <source>Frequent infections or slow healing are worth discussing with a physician.</source>
        <translation>经常感染或伤口愈合缓慢值得与医生讨论。</translation>
    </message>
    <message>
        <source>Balanced food, sleep, exercise in fresh air and little stress support the immune system.</source>
        <translation>均衡饮食、睡眠、在新鲜空气中运动以及减少压力有益于免疫系统。</translation>
    </message>
    <message>
        <source>New lumps or changes of the breast should be examined by a physician without delay.</source>
        <translation>乳房出现新的肿块或变化时应立即请医生检查。</translation>
    </message>
    <message>
        <source>Monthly self-examination and the recommended screening examinations help to notice changes early.</source>
        <translation>每月自我检查和按建议进行筛查有助于及早发现变化。</translation>
    </message>
    <message>
        <source>A blood test ordered by a physician can determine actual vitamin levels.</source>
        <translation>由医生开具的血液检测可以测定实际的维生素水平。</translation>
    </message>
    <message>
        <source>Fresh vegetables, fruit and whole-grain products supply most vitamins.</source>
        <translation>新鲜蔬菜、水果和全谷物食品可以提供大多数维生素。</translation>
    </message>
    <message>
        <source>Marked weight loss or muscle weakness should be clarified by a physician.</source>
        <translation>明显的体重下降或肌肉无力应请医生明确原因。</translation>
    </message>
    <message>
        <source>Protein from varied sources such as legumes, dairy, fish and eggs covers the need for amino acids.</source>
        <translation>来自豆类、奶制品、鱼和蛋等多种来源的蛋白质可以满足对氨基酸的需要。</translation>
    </message>
    <message>
        <source>If you are exposed to metals at work or at home, ask for a laboratory examination.</source>
        <translation>如果您在工作或家中接触金属，请要求进行实验室检查。</translation>
    </message>
    <message>
        <source>Washing fruit and vegetables and avoiding old water pipes and unknown remedies reduce exposure.</source>
        <translation>清洗水果和蔬菜、避免使用老旧水管和来历不明的药物可以减少接触。</translation>
    </message>
    <message>
        <source>Allergic reactions with breathing trouble or swelling need medical attention.</source>
        <translation>伴有呼吸困难或肿胀的过敏反应需要就医。</translation>
    </message>
    <message>
        <source>Avoiding known triggers and keeping living spaces aired and dust-free can ease allergies.</source>
        <translation>避开已知的过敏原、保持居住空间通风无尘可以减轻过敏。</translation>
    </message>
    <message>
        <source>Changes in vision or eye pain should be examined by an eye specialist.</source>
        <translation>视力变化或眼痛应由眼科医生检查。</translation>
    </message>
    <message>
        <source>Regular breaks from screens, good lighting and enough sleep relieve the eyes.</source>
        <translation>定时让眼睛离开屏幕休息、良好的照明和充足的睡眠可以缓解眼睛疲劳。</translation>
    </message>
    <message>
        <source>Snoring with breathing pauses or strong daytime sleepiness is worth discussing with a physician.</source>
        <translation>打鼾伴呼吸暂停或白天严重嗜睡值得与医生讨论。</translation>
    </message>
    <message>
        <source>Regular activity and a balanced diet with fewer calories from fat and sugar support the metabolism.</source>
        <translation>规律活动以及减少脂肪和糖类热量的均衡饮食有益于新陈代谢。</translation>
    </message>
    <message>
        <source>Questions about a child's growth are best discussed with a paediatrician.</source>
        <translation>有关儿童生长发育的问题最好与儿科医生讨论。</translation>
    </message>
    <message>
        <source>Exercise, enough sleep and food rich in calcium and protein support growth.</source>
        <translation>运动、充足的睡眠以及富含钙和蛋白质的食物有益于生长。</translation>
    </message>
    <message>
        <source>Lasting tiredness should be clarified by a physician.</source>
        <translation>持续疲倦应请医生明确原因。</translation>
    </message>
    <message>
        <source>A varied diet with whole grains, vegetables and legumes supplies these substances.</source>
        <translation>包含全谷物、蔬菜和豆类的多样化饮食可以提供这些物质。</translation>
    </message>
    <message>
        <source>Questions about fertility are best discussed with a urologist.</source>
        <translation>有关生育能力的问题最好与泌尿科医生讨论。</translation>
    </message>
    <message>
        <source>Not smoking, little alcohol and avoiding heat at the groin support sperm quality.</source>
        <translation>不吸烟、少饮酒、避免腹股沟部位受热有益于精子质量。</translation>
    </message>
    <message>
        <source>Fever, pain or swelling that does not go away should be examined by a physician.</source>
        <translation>持续不退的发热、疼痛或肿胀应由医生检查。</translation>
    </message>
    <message>
        <source>Rest during illness, enough sleep and a balanced diet help the body recover.</source>
        <translation>生病时注意休息、保证充足睡眠和均衡饮食有助于身体康复。</translation>
    </message>
    <message>
        <source>A blood lipid test by a physician gives reliable values.</source>
        <translation>由医生进行的血脂检测可以得到可靠的数值。</translation>
    </message>
    <message>
        <source>Less saturated fat, more fibre and regular exercise improve blood lipids.</source>
        <translation>减少饱和脂肪、增加膳食纤维和规律运动可以改善血脂。</translation>
    </message>
    <message>
        <source>These indices describe a traditional model and are not a medical finding.</source>
        <translation>这些指数描述的是一种传统模型，并非医学检查结果。</translation>
    </message>
    <message>
        <source>Regular exercise, breathing exercises and relaxation support general well-being.</source>
        <translation>规律运动、呼吸练习和放松有益于整体健康。</translation>
    </message>
    <message>
        <source>Dizziness, palpitations or visual disturbances should be examined by a physician.</source>
        <translation>头晕、心悸或视觉障碍应由医生检查。</translation>
    </message>
    <message>
        <source>Moderate endurance exercise and enough fluid support circulation.</source>
        <translation>适度的耐力运动和充足的液体摄入有益于血液循环。</translation>
    </message>
    <message>
        <source>This overview cannot replace an examination; discuss lasting complaints with a physician.</source>
        <translation>本概览不能代替医学检查；如有持续不适，请与医生讨论。</translation>
    </message>
    <message>
        <source>Healthy routines in food, movement and sleep benefit every body system.</source>
        <translation>饮食、运动和睡眠方面的健康习惯对每个身体系统都有益。</translation>
    </message>
    <message>
        <source>Blood in the stool or lasting changes in bowel habits need medical examination.</source>
        <translation>便血或排便习惯持续改变需要进行医学检查。</translation>
    </message>
    <message>
        <source>Fibre, enough water and daily movement keep the bowels regular.</source>
        <translation>膳食纤维、充足饮水和每天活动可保持排便规律。</translation>
    </message>
    <message>
        <source>A thyroid blood test by a physician gives reliable values.</source>
        <translation>由医生进行的甲状腺血液检测可以得到可靠的数值。</translation>
    </message>
    <message>
        <source>Iodised salt and a balanced diet provide the iodine the thyroid needs.</source>
        <translation>碘盐和均衡饮食可以提供甲状腺所需的碘。</translation>
    </message>
    <message>
        <source>Questions about attention or mood are best discussed with a physician.</source>
        <translation>有关注意力或情绪的问题最好与医生讨论。</translation>
    </message>
    <message>
        <source>Regular sleep, exercise and daylight support attention and mood.</source>
        <translation>规律的睡眠、运动和日照有益于注意力和情绪。</translation>
    </message>
    <message>
        <source>Marked underweight or overweight is worth discussing with a physician.</source>
        <translation>明显偏瘦或超重值得与医生讨论。</translation>
    </message>
    <message>
        <source>A balanced diet and regular exercise help to reach a healthy body composition.</source>
        <translation>均衡饮食和规律运动有助于达到健康的人体成分。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>档案</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Screening station</source>
        <translation>筛查工作站</translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator. Not a medical device.</source>
        <translation>报告数值由伪随机数生成器生成。本程序不是医疗器械。</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Contact count</source>
        <translation>接触次数</translation>
    </message>
    <message>
        <source>Hold both</source>
        <translation>请同时按住</translation>
    </message>
    <message>
        <source>silver buttons</source>
        <translation>两个银色按钮</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Stage %1 of 10</source>
        <translation>第 %1 阶段（共 10 个）</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Personal data</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报告</translation>
    </message>
</context>
</TS>