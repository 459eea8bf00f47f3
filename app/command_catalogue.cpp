#include "app/command_catalogue.h"

#include "app/about_box.h"
#include "app/chart_host.h"
#include "app/command_host.h"
#include "app/desktop_links.h"
#include "app/dialog_commands.h"
#include "app/divination_commands.h"
#include "app/help.h"
#include "app/library_shelves.h"
#include "app/page_commands.h"
#include "app/person_commands.h"
#include "app/person_panel.h"
#include "app/service_window.h"
#include "app/settings.h"
#include "app/shell_commands.h"
#include "app/web_page_window.h"
#include "core/error_report.h"
#include "pages/article_library_window.h"

#include <QAbstractButton>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>

namespace {

// 文章库: the library's shelves follow the menus of this catalogue.
void OpenArticleLibrary(CommandHost& host, const CatalogueItem& item);

constexpr ItemFlag Plain = ItemFlag::None;
constexpr ItemFlag Sep = ItemFlag::Separator;
constexpr ItemFlag Hidden = ItemFlag::Hidden;
constexpr ItemFlag Menu = ItemFlag::Menu;
constexpr ItemFlag Bar = ItemFlag::OnBar;
constexpr ItemFlag Chart = ItemFlag::ChartPage;

// Every command of the main window, menu by menu and in each menu's order: first the ten menus
// of the bar, then the menus the window defines without linking them, then the items no menu
// holds. Ids of the form dxBarButtonN are the window's component names; the rest are ours.
// Chart pages other than pp_bazi.asp are our own names for pages of the chart service.
// clang-format off
constexpr CatalogueItem catalogue[] = {
    // id, menu, caption, flags, command, hint, argument, number
    // The menu bar.
    {"mnuSystem", nullptr, u"系统(&S)", Menu | Bar},
    {"dxBarButton5", "mnuSystem", u"退出系统", Plain, ExitCommand},
    {"mnuZhouyi", nullptr, u"周易(&Y)", Menu | Bar},
    {"dxBarButton402", "mnuZhouyi", u"四柱八字排盘", Chart, ChartPageByHint, u"/sm/paipan/pp_bazi.asp"},
    {"dxBarButton404", "mnuZhouyi", u"六壬起课 ", Chart, nullptr, u"/sm/paipan/pp_liuren.asp"},
    {"dxBarButton408", "mnuZhouyi", u"六爻起卦", Chart, OpenLiuyaoChart, u"/sm/paipan/pp_liuyao.asp"},
    {"dxBarButton409", "mnuZhouyi", u"奇门遁甲术", Chart, nullptr, u"/sm/paipan/pp_qimen.asp"},
    {"dxBarButton410", "mnuZhouyi", u"玄空飞星排盘", Chart, nullptr, u"/sm/paipan/pp_xuankong.asp"},
    {"dxBarButton414", "mnuZhouyi", u"金口诀排盘", Chart, nullptr, u"/sm/paipan/pp_jinkoujue.asp"},
    {"dxBarButton413", "mnuZhouyi", u"紫微斗数排盘", Plain, OpenZiweiChart},
    {"dxBarButton412", "mnuZhouyi", u"梅花易数", Chart, OpenMeihuaChart, u"/sm/paipan/pp_meihua.asp"},
    {"dxBarButton411", "mnuZhouyi", u"太乙神数", Chart, nullptr, u"/sm/paipan/pp_taiyi.asp"},
    {"dxBarButton406", "mnuZhouyi", u"诸葛神数 "},
    {"dxBarButton407", "mnuZhouyi", u"周易起源", Sep, dxBarButton407Click, u"ZY002"},
    {"dxBarButton405", "mnuZhouyi", u"周易全书", Plain, dxBarButton407Click, u"ZY001"},
    {"mnuJiri", nullptr, u"吉日(&D)", Menu | Bar},
    {"dxBarButton291", "mnuJiri", u"黄道吉日", Plain, OpenAlmanac},
    {"dxBarButton390", "mnuJiri", u"吉日查询", Plain, OpenDayChooser, u"按所办事项挑出宜而不忌的日子"},
    {"dxBarButton319", "mnuJiri", u"开市吉日", Sep, OpenDayChooserForPurpose, nullptr, u"开市"},
    {"dxBarButton322", "mnuJiri", u"交易吉日", Plain, OpenDayChooserForPurpose, nullptr, u"交易"},
    {"dxBarButton292", "mnuJiri", u"嫁娶吉日", Plain, OpenDayChooserForPurpose, nullptr, u"嫁娶"},
    {"dxBarButton329", "mnuJiri", u"入宅吉日", Plain, OpenDayChooserForPurpose, nullptr, u"入宅"},
    {"dxBarButton331", "mnuJiri", u"入学吉日", Plain, OpenDayChooserForPurpose, nullptr, u"入学"},
    {"dxBarButton330", "mnuJiri", u"纳财吉日", Plain, OpenDayChooserForPurpose, nullptr, u"纳财"},
    {"dxBarButton328", "mnuJiri", u"订盟吉日", Plain, OpenDayChooserForPurpose, nullptr, u"订盟"},
    {"dxBarButton327", "mnuJiri", u"安门吉日", Plain, OpenDayChooserForPurpose, nullptr, u"安门"},
    {"dxBarButton323", "mnuJiri", u"出行吉日", Plain, OpenDayChooserForPurpose, nullptr, u"出行"},
    {"dxBarButton326", "mnuJiri", u"开光吉日", Plain, OpenDayChooserForPurpose, nullptr, u"开光"},
    {"dxBarButton325", "mnuJiri", u"求嗣吉日", Plain, OpenDayChooserForPurpose, nullptr, u"求嗣"},
    {"dxBarButton324", "mnuJiri", u"祈福吉日", Plain, OpenDayChooserForPurpose, nullptr, u"祈福"},
    {"dxBarButton321", "mnuJiri", u"破土吉日", Plain, OpenDayChooserForPurpose, nullptr, u"破土"},
    {"dxBarButton320", "mnuJiri", u"祭祀吉日", Plain, OpenDayChooserForPurpose, nullptr, u"祭祀"},
    {"dxBarButton332", "mnuJiri", u"安葬吉日", Plain, OpenDayChooserForPurpose, nullptr, u"安葬"},
    {"mnuZhanbu", nullptr, u"占卜(&B)", Menu | Bar},
    {"dxBarButton65", "mnuZhanbu", u"打喷嚏占卜", Plain, OpenOmenPage, nullptr, u"打喷嚏占卜吉凶"},
    {"dxBarButton72", "mnuZhanbu", u"面热测占卜", Plain, OpenOmenPage, nullptr, u"面热测吉凶", 1},
    {"dxBarButton66", "mnuZhanbu", u"心惊测占卜", Plain, OpenOmenPage, nullptr, u"心惊测吉凶", 2},
    {"dxBarButton67", "mnuZhanbu", u"犬吠测占卜", Plain, OpenOmenPage, nullptr, u"犬吠测吉凶", 3},
    {"dxBarButton68", "mnuZhanbu", u"眼跳测占卜", Plain, OpenOmenPage, nullptr, u"眼跳测吉凶", 4},
    {"dxBarButton69", "mnuZhanbu", u"耳热测占卜", Plain, OpenOmenPage, nullptr, u"耳热测吉凶", 5},
    {"dxBarButton70", "mnuZhanbu", u"耳鸣测占卜", Plain, OpenOmenPage, nullptr, u"耳鸣测吉凶", 6},
    {"mnuPeidui", nullptr, u"配对(&P)", Menu | Bar},
    {"dxBarButton52", "mnuPeidui", u"缘分测试", Plain, OpenNameAffinity},
    {"dxBarButton27", "mnuPeidui", u"星座配对", Plain, OpenStarSignPairing},
    {"dxBarButton26", "mnuPeidui", u"生肖配对", Plain, OpenZodiacPairing},
    {"dxBarButton28", "mnuPeidui", u"血型配对", Plain, OpenBloodTypePairing},
    {"dxBarButton280", "mnuPeidui", u"QQ缘分配对", Plain, OpenQQPairing},
    {"mnuJiemeng", nullptr, u"解梦(&M)", Menu | Bar},
    {"dxBarButton38", "mnuJiemeng", u"周公解析", Plain, OpenDreamSearch},
    {"dxBarButton55", "mnuJiemeng", u"解梦全书", Plain, OpenDreamBook},
    {"mnuGongju", nullptr, u"工具(&G)", Menu | Bar},
    {"dxBarButton19", "mnuGongju", u"手机号码分析", Plain, OpenMobileNumber},
    {"dxBarButton22", "mnuGongju", u"QQ号码分析", Plain, OpenQQNumber},
    {"dxBarButton23", "mnuGongju", u"更多数字分析", Plain, OpenAnyNumber},
    {"dxBarButton82", "mnuGongju", u"网名分析", Plain, OpenNetName, u"网名与性格"},
    {"dxBarButton39", "mnuGongju", u"生男生女", Sep, OpenGenderChart},
    {"dxBarButton43", "mnuGongju", u"万年历法", Plain, OpenCalendar},
    {"mnuZaoming", nullptr, u"造命(&Z)", Menu | Bar},
    {"mnuZaomingBazi", "mnuZaoming", u"八字与姓名", Menu},
    {"dxBarButton122", "mnuZaomingBazi", u"姓名原理", Plain, OpenArticleWithCode, nullptr, u"a1"},
    {"dxBarButton123", "mnuZaomingBazi", u"八字与起名的重要性", Plain, OpenArticleWithCode, nullptr, u"a6"},
    {"dxBarButton124", "mnuZaomingBazi", u"吉祥宝宝起名方法 ", Plain, OpenArticleWithCode, nullptr, u"a7"},
    {"dxBarButton117", "mnuZaomingBazi", u"择日生子（紧参考）", Plain, OpenArticleWithCode, nullptr, u"a8"},
    {"dxBarButton94", "mnuZaoming", u"命自我立", Sep, OpenArticleWithCode, nullptr, u"b1"},
    {"dxBarButton95", "mnuZaoming", u"三世因果经", Plain, OpenArticleWithCode, nullptr, u"b2"},
    {"dxBarButton96", "mnuZaoming", u"心命歌", Plain, OpenArticleWithCode, nullptr, u"b3"},
    {"dxBarButton101", "mnuZaoming", u"太上感应篇", Plain, OpenArticleWithCode, nullptr, u"b4"},
    {"dxBarButton102", "mnuZaoming", u"孝经", Plain, OpenArticleWithCode, nullptr, u"b5"},
    {"dxBarButton105", "mnuZaoming", u"孝悌歌", Plain, OpenArticleWithCode, nullptr, u"b6"},
    {"dxBarButton107", "mnuZaoming", u"孝顺歌", Plain, OpenArticleWithCode, nullptr, u"b7"},
    {"dxBarButton106", "mnuZaoming", u"亲恩歌", Plain, OpenArticleWithCode, nullptr, u"b8"},
    {"dxBarButton103", "mnuZaoming", u"孝道良心歌", Plain, OpenArticleWithCode, nullptr, u"b9"},
    {"dxBarButton104", "mnuZaoming", u"闺训千字文", Plain, OpenArticleWithCode, nullptr, u"b10"},
    {"dxBarButton97", "mnuZaoming", u"孔子与小儿论", Plain, OpenArticleWithCode, nullptr, u"b11"},
    {"dxBarButton100", "mnuZaoming", u"朱子治家格言", Plain, OpenArticleWithCode, nullptr, u"b12"},
    {"dxBarButton98", "mnuZaoming", u"百忍歌", Plain, OpenArticleWithCode, nullptr, u"b13"},
    {"mnuFuwu", nullptr, u"服务(&F)", Menu | Bar},
    {"dxBarButton53", "mnuFuwu", u"客户服务", Plain, OpenCustomerService},
    {"dxBarButton63", "mnuFuwu", u"给我们发邮件", Plain, MailUs},
    {"dxBarButton64", "mnuFuwu", u"与QQ对话", Plain, ChatOnQQ},
    {"mnuFuwuProducts", "mnuFuwu", u"其他产品", Menu | Sep},
    {"mnuBangzhu", nullptr, u"帮助(&H)", Menu | Bar},
    {"dxBarButton50", "mnuBangzhu", u"帮助主题", Plain, OpenHelp},
    {"dxBarButton44", "mnuBangzhu", u"公司主页", Plain, OpenHomePage},
    {"dxBarButton45", "mnuBangzhu", u"关于系统", Plain, OpenAbout},
    {"dxBarButton47", "mnuBangzhu", u"软件升级", Sep, CheckForUpdate},

    // Menus the window defines without linking them; the side bar offers the useful ones.
    {"mnuSuanming", nullptr, u"算命", Menu},
    {"Suanming01", "mnuSuanming", u"生辰信息"},
    {"Suanming02", "mnuSuanming", u"八字解析", Plain, ScrollResultToTopCommand},
    {"Suanming03", "mnuSuanming", u"四柱八字", Chart, ChartPageByHint, u"/sm/paipan/pp_bazi.asp"},
    {"Suanming04", "mnuSuanming", u"生日论命", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Birthday)},
    {"Suanming05", "mnuSuanming", u"称骨论命"},
    {"Suanming06", "mnuSuanming", u"属相论命", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Zodiac)},
    {"Suanming07", "mnuSuanming", u"测字论命"},
    {"Suanming08", "mnuSuanming", u"血型论命", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::BloodType)},
    {"Suanming09", "mnuSuanming", u"指纹论命"},
    {"Suanming10", "mnuSuanming", u"三世财运", Sep},
    {"Suanming11", "mnuSuanming", u"流年运势"},
    {"Suanming12", "mnuSuanming", u"日干论命"},
    {"Suanming13", "mnuSuanming", u"年月日时论命"},
    {"Suanming14", "mnuSuanming", u"古诗词论命", Sep},
    {"Suanming15", "mnuSuanming", u"穷通宝鉴论命"},
    {"Suanming16", "mnuSuanming", u"三命通会论命"},
    {"Suanming17", "mnuSuanming", u"鬼谷子论命"},
    {"Suanming18", "mnuSuanming", u"一掌经论命"},
    {"Suanming19", "mnuSuanming", u"前世数字论命"},
    {"mnuXingzuo", nullptr, u"星座", Menu},
    {"Xingzuo01", "mnuXingzuo", u"今日运程", Hidden},
    {"Xingzuo02", "mnuXingzuo", u"明日运程", Hidden},
    {"Xingzuo03", "mnuXingzuo", u"本周运程", Hidden},
    {"Xingzuo04", "mnuXingzuo", u"本月运程", Hidden},
    {"Xingzuo05", "mnuXingzuo", u"本年运程", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Year)},
    {"Xingzuo06", "mnuXingzuo", u"星座运程", Sep, PersonReadingCommand, nullptr, nullptr, int(PersonReading::StarSign)},
    {"Xingzuo07", "mnuXingzuo", u"情商解析", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::EmotionalQuotient)},
    {"Xingzuo08", "mnuXingzuo", u"星座实力", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Strength)},
    {"Xingzuo09", "mnuXingzuo", u"星座名人", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Celebrities)},
    {"Xingzuo10", "mnuXingzuo", u"身体保健", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Health)},
    {"Xingzuo11", "mnuXingzuo", u"五大建议", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Advice)},
    {"Xingzuo12", "mnuXingzuo", u"星座缺陷", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::Flaws)},
    {"Xingzuo13", "mnuXingzuo", u"星座缘分", Sep, OpenStarSignPairing},
    {"Xingzuo14", "mnuXingzuo", u"星术排盘"},
    {"Xingzuo15", "mnuXingzuo", u"星座排盘", Hidden},
    {"Xingzuo16", "mnuXingzuo", u"本年爱情运势", Hidden},
    {"mnuQiming", nullptr, u"起名(&Q)", Menu},
    {"Qiming01", "mnuQiming", u"姓名原理", Plain, OpenArticleWithCode, nullptr, u"a1"},
    {"Qiming02", "mnuQiming", u"姓氏起源"},
    {"Qiming03", "mnuQiming", u"起名宝典"},
    {"Qiming04", "mnuQiming", u"姓名分析", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::NameAnalysis)},
    {"Qiming05", "mnuQiming", u"三才吉凶", Plain, PersonReadingCommand, nullptr, nullptr, int(PersonReading::ThreeTalents)},
    {"Qiming06", "mnuQiming", u"起名常用汉字繁体字", Plain, dxBarButton335Click, u"XM005"},
    {"Qiming07", "mnuQiming", u"姓名与命运", Sep, dxBarButton335Click, u"XM010"},
    {"Qiming08", "mnuQiming", u"姓名与性格", Plain, dxBarButton335Click, u"XM002"},
    {"Qiming09", "mnuQiming", u"五行与数字", Plain, dxBarButton335Click, u"XM003"},
    {"Qiming10", "mnuQiming", u"五格剖象法", Plain, dxBarButton335Click, u"XM007"},
    {"Qiming11", "mnuQiming", u"数理暗示因素 ", Plain, dxBarButton335Click, u"XM006"},
    {"Qiming12", "mnuQiming", u"81数理运势诱导", Plain, dxBarButton335Click, u"XM008"},
    {"Qiming13", "mnuQiming", u"姓名字划计算方法 ", Plain, dxBarButton335Click, u"XM004"},
    {"Qiming14", "mnuQiming", u"天人地格三才配置", Plain, dxBarButton335Click, u"XM009"},
    {"Qiming15", "mnuQiming", u"吉祥名字重要性", Sep, dxBarButton335Click, u"XM012"},
    {"Qiming16", "mnuQiming", u"姓名学知识与取名 ", Hidden, dxBarButton335Click, u"XM001"},
    {"Qiming17", "mnuQiming", u"取名规则", Plain, dxBarButton335Click, u"XM011"},
    {"Qiming18", "mnuQiming", u"企业取名规则", Plain, dxBarButton335Click, u"XM013"},
    {"Qiming19", "mnuQiming", u"取笔名规则", Plain, dxBarButton335Click, u"XM014"},
    {"Qiming20", "mnuQiming", u"取艺名规则", Plain, dxBarButton335Click, u"XM015"},
    {"mnuFengshui", nullptr, u"风水", Menu},
    {"mnuFengshuiChangshi", "mnuFengshui", u"风水常识", Menu},
    {"Fengshui01", "mnuFengshuiChangshi", u"风水常识", Plain, OpenArticleWithCode, nullptr, u"c1"},
    {"Fengshui02", "mnuFengshuiChangshi", u"选房风水", Plain, OpenArticleWithCode, nullptr, u"c2"},
    {"mnuFengshuiAiqing", "mnuFengshui", u"风水与爱情", Menu},
    {"Fengshui03", "mnuFengshuiAiqing", u"旺夫家居风水设计"},
    {"Fengshui04", "mnuFengshuiAiqing", u"家居风水与姻缘"},
    {"Fengshui05", "mnuFengshuiAiqing", u"桃花盛开制胜秘笈"},
    {"Fengshui06", "mnuFengshuiAiqing", u"家居风水与桃花运"},
    {"Fengshui07", "mnuFengshuiAiqing", u"风水秘籍钓 \"金龟婿\" "},
    {"Fengshui08", "mnuFengshuiAiqing", u"十二星座卧室桃花运"},
    {"Fengshui09", "mnuFengshui", u"家居风水开运方法", Sep},
    {"Fengshui10", "mnuFengshui", u"家居风水注意几个方位", Plain, OpenArticleWithCode, nullptr, u"c3"},
    {"Fengshui11", "mnuFengshui", u"财神摆放指南"},
    {"Fengshui12", "mnuFengshui", u"随意改房对风水影响 "},
    {"Fengshui13", "mnuFengshui", u"装修颜色与风水吉凶"},
    {"Fengshui14", "mnuFengshui", u"六大贫贱家居风水", Plain, OpenArticleWithCode, nullptr, u"c4"},
    {"Fengshui15", "mnuFengshui", u"客厅招财布局"},
    {"Fengshui16", "mnuFengshui", u"最常见风水煞气及解救方法"},
    {"Fengshui17", "mnuFengshui", u"除夕家居风水摆设与新年运"},
    {"Fengshui18", "mnuFengshui", u"6种类型的住宅学会驱邪避凶"},
    {"Fengshui19", "mnuFengshui", u"改变运势的装修技巧", Plain, OpenArticleWithCode, nullptr, u"c5"},
    {"Fengshui20", "mnuFengshui", u"家居装饰吉祥物的悬挂方法"},
    {"Fengshui21", "mnuFengshui", u"通用12种风水方式", Plain, OpenArticleWithCode, nullptr, u"c6"},
    {"Fengshui22", "mnuFengshui", u"求职与家居风水", Plain, OpenArticleWithCode, nullptr, u"c7"},
    {"Fengshui23", "mnuFengshui", u"居家好风水的15件宝贝"},
    {"Fengshui24", "mnuFengshui", u"鼠年家居风水新讲究", Plain, OpenArticleWithCode, nullptr, u"c8"},
    {"Fengshui25", "mnuFengshui", u"七項陽宅应注意事項", Plain, OpenArticleWithCode, nullptr, u"c9"},
    {"mnuMianxiang", nullptr, u"面相", Menu},
    {"mnuMianxiangTaohua", "mnuMianxiang", u"桃花面相", Menu},
    {"Mianxiang01", "mnuMianxiangTaohua", u"漂亮女人没有好运的面相", Plain, dxBarButton171Click, u"MX035"},
    {"Mianxiang02", "mnuMianxiangTaohua", u"哪种面相注定有桃花命", Plain, dxBarButton171Click, u"MX045"},
    {"Mianxiang03", "mnuMianxiangTaohua", u"看面相找中意的老婆", Plain, dxBarButton171Click, u"MX029"},
    {"Mianxiang04", "mnuMianxiangTaohua", u"九大富贵桃花面相", Plain, dxBarButton171Click, u"MX028"},
    {"Mianxiang05", "mnuMianxiangTaohua", u"桃花运不断的几种面相", Plain, dxBarButton171Click, u"MX031"},
    {"Mianxiang06", "mnuMianxiangTaohua", u"如何从嘴形看爱情", Plain, dxBarButton171Click, u"MX008"},
    {"Mianxiang07", "mnuMianxiangTaohua", u"姐弟恋幸福的男生面相", Plain, dxBarButton171Click, u"MX010"},
    {"Mianxiang08", "mnuMianxiangTaohua", u"什么面相情侣能结婚", Plain, dxBarButton171Click, u"MX023"},
    {"Mianxiang09", "mnuMianxiangTaohua", u"面相与相亲", Plain, dxBarButton171Click, u"MX019"},
    {"Mianxiang10", "mnuMianxiangTaohua", u"命中注定会相亲的面相", Plain, dxBarButton171Click, u"MX012"},
    {"Mianxiang11", "mnuMianxiangTaohua", u"从耳相可以看出她的感情", Plain, dxBarButton171Click, u"MX017"},
    {"Mianxiang12", "mnuMianxiangTaohua", u"吃准女人的男人面相", Plain, dxBarButton171Click, u"MX013"},
    {"mnuMianxiangCaiyun", "mnuMianxiang", u"财运面相", Menu},
    {"Mianxiang13", "mnuMianxiangCaiyun", u"可以轻松赚钱的面相", Plain, dxBarButton171Click, u"MX036"},
    {"Mianxiang14", "mnuMianxiangCaiyun", u"吃空老公钱财的面相", Plain, dxBarButton171Click, u"MX037"},
    {"Mianxiang15", "mnuMianxiangCaiyun", u"小气财神爷的手面相", Plain, dxBarButton171Click, u"MX025"},
    {"Mianxiang16", "mnuMianxiangCaiyun", u"能吸引有钱人的面貌特征", Plain, dxBarButton171Click, u"MX026"},
    {"Mianxiang17", "mnuMianxiangCaiyun", u"哪些人结婚后好运会跟着来", Plain, dxBarButton171Click, u"MX024"},
    {"mnuMianxiangZhichang", "mnuMianxiang", u"职场面相", Menu},
    {"Mianxiang18", "mnuMianxiangZhichang", u"改变面相增加工作运势", Plain, dxBarButton171Click, u"MX044"},
    {"Mianxiang19", "mnuMianxiangZhichang", u"哪些老板面相能折磨员工", Plain, dxBarButton171Click, u"MX039"},
    {"Mianxiang20", "mnuMianxiangZhichang", u"最难管理的下属面相", Plain, dxBarButton171Click, u"MX034"},
    {"Mianxiang21", "mnuMianxiangZhichang", u"从面相判断女强人", Plain, dxBarButton171Click, u"MX016"},
    {"Mianxiang22", "mnuMianxiangZhichang", u"人中之龙的面相特征", Plain, dxBarButton171Click, u"MX046"},
    {"Mianxiang23", "mnuMianxiangZhichang", u"眼睛清奇多具潜能", Plain, dxBarButton171Click, u"MX014"},
    {"mnuMianxiangJixiong", "mnuMianxiang", u"面相吉凶", Menu},
    {"Mianxiang24", "mnuMianxiangJixiong", u"面相看出女人好与坏", Plain, dxBarButton171Click, u"MX027"},
    {"Mianxiang25", "mnuMianxiangJixiong", u"面相看你是不是长舌妇", Plain, dxBarButton171Click, u"MX042"},
    {"Mianxiang26", "mnuMianxiangJixiong", u"女人是否红杏出墙的面相特征", Plain, dxBarButton171Click, u"MX030"},
    {"Mianxiang27", "mnuMianxiangJixiong", u"报复心最重的女人长相", Plain, dxBarButton171Click, u"MX003"},
    {"Mianxiang28", "mnuMianxiangJixiong", u"婚姻就象死路的面相", Plain, dxBarButton171Click, u"MX005"},
    {"Mianxiang29", "mnuMianxiangJixiong", u"能够逢凶化吉的面相", Plain, dxBarButton171Click, u"MX006"},
    {"Mianxiang30", "mnuMianxiangJixiong", u"老处女的面相及化解法", Plain, dxBarButton171Click, u"MX009"},
    {"Mianxiang31", "mnuMianxiangJixiong", u"男女好色的特征", Plain, dxBarButton171Click, u"MX021"},
    {"Mianxiang32", "mnuMianxiangJixiong", u"比男人还风流的女人面相", Plain, dxBarButton171Click, u"MX022"},
    {"Mianxiang33", "mnuMianxiangJixiong", u"会趁人之危的男面相", Plain, dxBarButton171Click, u"MX041"},
    {"mnuMianxiangKaiyun", "mnuMianxiang", u"开运面相", Menu},
    {"Mianxiang34", "mnuMianxiangKaiyun", u"开运面相会生带财小孩的人", Plain, dxBarButton171Click, u"MX043"},
    {"Mianxiang35", "mnuMianxiangKaiyun", u"五官破相后如何改变运程", Plain, dxBarButton171Click, u"MX040"},
    {"mnuMianxiangChangjian", "mnuMianxiang", u"常见面相", Menu},
    {"Mianxiang36", "mnuMianxiangChangjian", u"种种面相大剖析", Plain, dxBarButton171Click, u"MX001"},
    {"Mianxiang37", "mnuMianxiangChangjian", u"九种头形能看出男女性格", Plain, dxBarButton171Click, u"MX038"},
    {"Mianxiang38", "mnuMianxiangChangjian", u"五官自测性格", Plain, dxBarButton171Click, u"MX007"},
    {"Mianxiang39", "mnuMianxiangChangjian", u"看眼睛知秘密", Plain, dxBarButton171Click, u"MX018"},
    {"Mianxiang40", "mnuMianxiangChangjian", u"相术中女人三大看点", Plain, dxBarButton171Click, u"MX033"},
    {"Mianxiang41", "mnuMianxiangChangjian", u"你有富贵长寿的面相", Plain, dxBarButton171Click, u"MX002"},
    {"Mianxiang42", "mnuMianxiangChangjian", u"用下半身思考的男生相貌", Plain, dxBarButton171Click, u"MX004"},
    {"Mianxiang43", "mnuMianxiangChangjian", u"面相揭示男人的性爱秘密", Plain, dxBarButton171Click, u"MX015"},
    {"Mianxiang44", "mnuMianxiangChangjian", u"观女相辨别贞淫", Plain, dxBarButton171Click, u"MX020"},
    {"Mianxiang45", "mnuMianxiang", u"面型分析", Sep},
    {"Mianxiang46", "mnuMianxiang", u"额形分析"},
    {"Mianxiang47", "mnuMianxiang", u"眉形分析"},
    {"Mianxiang48", "mnuMianxiang", u"下颚分析"},
    {"Mianxiang49", "mnuMianxiang", u"耳形分析"},
    {"Mianxiang50", "mnuMianxiang", u"鼻形分析"},
    {"Mianxiang51", "mnuMianxiang", u"眼形分析"},
    {"Mianxiang52", "mnuMianxiang", u"嘴唇分析"},
    {"mnuMianxiangAiqingTu", "mnuMianxiang", u"爱情面相图解", Menu | Sep},
    {"Mianxiang53", "mnuMianxiangAiqingTu", u"不得不爱的女人"},
    {"Mianxiang54", "mnuMianxiangAiqingTu", u"不如不娶的女人"},
    {"Mianxiang55", "mnuMianxiangAiqingTu", u"敬而远之型男人"},
    {"Mianxiang56", "mnuMianxiangAiqingTu", u"托付终身型男人"},
    {"mnuMianxiangZhichangTu", "mnuMianxiang", u"职场面相图解", Menu},
    {"Mianxiang57", "mnuMianxiangZhichangTu", u"不如别跟的老板"},
    {"Mianxiang58", "mnuMianxiangZhichangTu", u"不能错过的人才"},
    {"Mianxiang59", "mnuMianxiangZhichangTu", u"最不听话的员工"},
    {"Mianxiang60", "mnuMianxiang", u"面相十二宫部位解密图"},
    {"Mianxiang61", "mnuMianxiang", u"面相小人图"},
    {"Mianxiang62", "mnuMianxiang", u"麻衣神相十二宫解释"},
    {"Mianxiang63", "mnuMianxiang", u"旺夫运最强的女人面相图"},
    {"Mianxiang64", "mnuMianxiang", u"最得宠的女人面相特点"},
    {"mnuZhixiang", nullptr, u"痣相", Menu},
    {"Zhixiang01", "mnuZhixiang", u"手腕间痣", Plain, dxBarButton171Click, u"ZX004"},
    {"Zhixiang02", "mnuZhixiang", u"脚上痣", Plain, dxBarButton171Click, u"ZX002"},
    {"Zhixiang03", "mnuZhixiang", u"三痣相连", Plain, dxBarButton171Click, u"ZX005"},
    {"Zhixiang04", "mnuZhixiang", u"胸口痣", Plain, dxBarButton171Click, u"ZX006"},
    {"Zhixiang05", "mnuZhixiang", u"手心痣", Plain, dxBarButton171Click, u"ZX007"},
    {"Zhixiang06", "mnuZhixiang", u"痣相全身分析", Plain, dxBarButton171Click, u"ZX008"},
    {"Zhixiang07", "mnuZhixiang", u"痣相详解", Plain, dxBarButton171Click, u"ZX014"},
    {"Zhixiang08", "mnuZhixiang", u"十大幸运痣", Plain, dxBarButton171Click, u"ZX012"},
    {"Zhixiang09", "mnuZhixiang", u"十二星座幸运痣", Plain, dxBarButton171Click, u"ZX001"},
    {"Zhixiang10", "mnuZhixiang", u"痣相吉凶占卜", Plain, dxBarButton171Click, u"ZX001"},
    {"Zhixiang11", "mnuZhixiang", u"男女痣相辨善恶", Plain, dxBarButton171Click, u"ZX015"},
    {"Zhixiang12", "mnuZhixiang", u"痣斑189部位歌诀", Plain, dxBarButton171Click, u"ZX003"},
    {"Zhixiang13", "mnuZhixiang", u"痣位与富贵命", Plain, dxBarButton171Click, u"ZX013"},
    {"Zhixiang14", "mnuZhixiang", u"开运痣相", Plain, dxBarButton171Click, u"ZX010"},
    {"Zhixiang15", "mnuZhixiang", u"额头凶痣化解方法", Sep},
    {"Zhixiang16", "mnuZhixiang", u"痣相与旺妻好男人"},
    {"Zhixiang17", "mnuZhixiang", u"痣相与旺夫老婆相"},
    {"Zhixiang18", "mnuZhixiang", u"痣相与财富运"},
    {"Zhixiang19", "mnuZhixiang", u"痣相与有福女"},
    {"Zhixiang20", "mnuZhixiang", u"男女面痣图"},
    {"mnuXiangxue", nullptr, u"相学", Menu},
    {"Xiangxue01", "mnuXiangxue", u"面相概述", Plain, dxBarButton171Click, u"面相概述"},
    {"Xiangxue02", "mnuXiangxue", u"痣相概述", Plain, dxBarButton171Click, u"痣相概述"},
    {"Xiangxue03", "mnuXiangxue", u"手相概述", Plain, dxBarButton335Click, u"SX015"},
    {"Xiangxue04", "mnuXiangxue", u"许负相法十六篇", Plain, dxBarButton171Click, u"许负相法十六篇"},
    {"Xiangxue05", "mnuXiangxue", u"达摩祖师相法秘诀", Plain, dxBarButton171Click, u"达摩祖师相法秘诀"},
    {"Xiangxue06", "mnuXiangxue", u"神曾国藩冰鉴", Plain, dxBarButton171Click, u"神曾国藩冰鉴"},
    {"Xiangxue07", "mnuXiangxue", u"神相铁关刀", Plain, dxBarButton171Click, u"神相铁关刀"},
    {"Xiangxue08", "mnuXiangxue", u"鬼谷子神奇相法全书", Plain, dxBarButton171Click, u"鬼谷子神奇相法全书"},
    {"Xiangxue09", "mnuXiangxue", u"神相全编", Plain, dxBarButton171Click, u"神相全编"},
    {"Xiangxue10", "mnuXiangxue", u"何知章", Plain, dxBarButton171Click, u"何知章"},
    {"Xiangxue11", "mnuXiangxue", u"麻衣相法", Plain, dxBarButton171Click, u"麻衣相法"},
    {"mnuShouxiang", nullptr, u"手相", Menu},
    {"mnuShouxiangXian", "mnuShouxiang", u"手相分布线", Menu},
    {"Shouxiang01", "mnuShouxiangXian", u"成功线", Plain, dxBarButton335Click, u"SX002"},
    {"Shouxiang02", "mnuShouxiangXian", u"感情线", Plain, dxBarButton335Click, u"SX003"},
    {"Shouxiang03", "mnuShouxiangXian", u"金星带", Plain, dxBarButton335Click, u"SX004"},
    {"Shouxiang04", "mnuShouxiangXian", u"智慧线", Plain, dxBarButton335Click, u"SX005"},
    {"Shouxiang05", "mnuShouxiangXian", u"生命线", Plain, dxBarButton335Click, u"SX006"},
    {"Shouxiang06", "mnuShouxiangXian", u"婚姻线", Plain, dxBarButton335Click, u"SX007"},
    {"Shouxiang07", "mnuShouxiangXian", u"命运线", Plain, dxBarButton335Click, u"SX008"},
    {"mnuShouxiangTaohua", "mnuShouxiang", u"手相桃花运", Menu},
    {"Shouxiang08", "mnuShouxiangTaohua", u"爱情花心看掌纹", Plain, dxBarButton335Click, u"SX009"},
    {"Shouxiang09", "mnuShouxiangTaohua", u"配偶会有外遇的手相", Plain, dxBarButton335Click, u"SX010"},
    {"Shouxiang10", "mnuShouxiangTaohua", u"指纹命定你的婚姻爱情", Plain, dxBarButton335Click, u"SX012"},
    {"Shouxiang11", "mnuShouxiangTaohua", u"一掌了然桃花运", Plain, dxBarButton335Click, u"SX013"},
    {"Shouxiang12", "mnuShouxiangTaohua", u"情关过不去的手相", Plain, dxBarButton335Click, u"SX014"},
    {"mnuShouxiangZhanbu", "mnuShouxiang", u"手相占卜", Menu},
    {"Shouxiang13", "mnuShouxiangZhanbu", u"手相占卜", Plain, dxBarButton335Click, u"SX016"},
    {"Shouxiang14", "mnuShouxiangZhanbu", u"掌丘占卜", Plain, dxBarButton335Click, u"SX017"},
    {"Shouxiang15", "mnuShouxiangZhanbu", u"指甲占卜", Plain, dxBarButton335Click, u"SX018"},
    {"Shouxiang16", "mnuShouxiangZhanbu", u"指纹占卜", Plain, dxBarButton335Click, u"SX019"},
    {"Shouxiang17", "mnuShouxiangZhanbu", u"姆指的占卜", Plain, dxBarButton335Click, u"SX024"},
    {"Shouxiang18", "mnuShouxiangZhanbu", u"五指的占卜", Plain, dxBarButton335Click, u"SX025"},
    {"Shouxiang19", "mnuShouxiang", u"四种手相与富贵命", Plain, dxBarButton335Click, u"SX022"},
    {"Shouxiang20", "mnuShouxiang", u"财运手相金手指", Plain, dxBarButton335Click, u"SX023"},
    {"Shouxiang21", "mnuShouxiang", u"手相与事业运", Plain, dxBarButton335Click, u"SX021"},
    {"Shouxiang22", "mnuShouxiang", u"论五指得失", Plain, dxBarButton335Click, u"SX001"},
    {"Shouxiang23", "mnuShouxiang", u"笔迹辨人格", Plain, dxBarButton335Click, u"SX011"},
    {"Shouxiang24", "mnuShouxiang", u"指甲开运法", Plain, dxBarButton335Click, u"SX020"},
    {"Shouxiang25", "mnuShouxiang", u"手相与性格分析", Plain, dxBarButton335Click, u"SX026"},
    {"Shouxiang26", "mnuShouxiang", u"认识手相图解", Sep},
    {"Shouxiang27", "mnuShouxiang", u"五指长短藏玄机图"},
    {"Shouxiang28", "mnuShouxiang", u"看手相的注意事项"},
    {"Shouxiang29", "mnuShouxiang", u"各指节所代表的性格图"},
    {"Shouxiang30", "mnuShouxiang", u"幸福家庭婚姻线图"},
    {"Shouxiang31", "mnuShouxiang", u"掌型与人生图"},
    {"Shouxiang32", "mnuShouxiang", u"手掌各部位分析图"},
    {"Shouxiang33", "mnuShouxiang", u"嫁给有钱人分析图"},
    {"Shouxiang34", "mnuShouxiang", u"危险婚姻对象分析图"},
    {"Shouxiang35", "mnuShouxiang", u"10种手相透析你婚姻图"},
    {"Shouxiang36", "mnuShouxiang", u"手相揭开命运奥秘之一图"},
    {"Shouxiang37", "mnuShouxiang", u"手相揭开命运奥秘之二图"},
    {"mnuZhouyiShu", nullptr, u"周易", Menu},
    {"ZhouyiShu01", "mnuZhouyiShu", u"四柱八字排盘", Chart, ChartPageByHint, u"/sm/paipan/pp_bazi.asp"},
    {"ZhouyiShu02", "mnuZhouyiShu", u"六壬起课 ", Chart, nullptr, u"/sm/paipan/pp_liuren.asp"},
    {"ZhouyiShu03", "mnuZhouyiShu", u"六爻起卦", Chart, OpenLiuyaoChart, u"/sm/paipan/pp_liuyao.asp"},
    {"ZhouyiShu04", "mnuZhouyiShu", u"奇门遁甲术", Chart, nullptr, u"/sm/paipan/pp_qimen.asp"},
    {"ZhouyiShu05", "mnuZhouyiShu", u"玄空飞星排盘", Chart, nullptr, u"/sm/paipan/pp_xuankong.asp"},
    {"ZhouyiShu06", "mnuZhouyiShu", u"金口诀排盘", Chart, nullptr, u"/sm/paipan/pp_jinkoujue.asp"},
    {"ZhouyiShu07", "mnuZhouyiShu", u"紫微斗数排盘", Chart, OpenZiweiChart, u"/sm/paipan/pp_ziwei.asp"},
    {"ZhouyiShu08", "mnuZhouyiShu", u"梅花易数", Chart, OpenMeihuaChart, u"/sm/paipan/pp_meihua.asp"},
    {"ZhouyiShu09", "mnuZhouyiShu", u"太乙神数", Chart, nullptr, u"/sm/paipan/pp_taiyi.asp"},
    {"ZhouyiShu10", "mnuZhouyiShu", u"诸葛神数 "},
    {"ZhouyiShu11", "mnuZhouyiShu", u"周易起源", Sep, dxBarButton335Click, u"ZY002"},
    {"ZhouyiShu12", "mnuZhouyiShu", u"周易全书", Plain, dxBarButton335Click, u"ZY001"},
    {"mnuLingqian", nullptr, u"周易灵签(&Z)", Menu},
    {"Lingqian01", "mnuLingqian", u"周易预测(&Z)"},
    {"Lingqian02", "mnuLingqian", u"吉日良辰(&J)"},
    {"Lingqian03", "mnuLingqian", u"点卦分析(&D)"},
    {"Lingqian04", "mnuLingqian", u"观音灵签(&G)"},
    {"Lingqian05", "mnuLingqian", u"黄大仙灵签(&H)"},
    {"Lingqian06", "mnuLingqian", u"塔罗牌占卜(&T)"},
    {"Lingqian07", "mnuLingqian", u"风水解析(&F)"},
    {"mnuGongju2", nullptr, u"工具(&G)", Menu | Hidden},
    {"GongjuHidden01", "mnuGongju2", u"生命节律(&J)"},
    {"GongjuHidden02", "mnuGongju2", u"更多查询(&G)"},
    {"mnuJixiangwu", nullptr, u"吉祥物", Menu | Hidden},
    {"Jixiangwu01", "mnuJixiangwu", u"招财进宝"},
    {"Jixiangwu02", "mnuJixiangwu", u"开运纳祥"},
    {"Jixiangwu03", "mnuJixiangwu", u"婚姻福子"},
    {"Jixiangwu04", "mnuJixiangwu", u"镇宅化煞"},
    {"Jixiangwu05", "mnuJixiangwu", u"健康长寿"},
    {"Jixiangwu06", "mnuJixiangwu", u"事业前程"},

    // Empty menus.
    {"mnuEmptyFuwu", nullptr, u"服务(&V)", Menu},
    {"mnuEmptyLingqian", nullptr, u"灵签(&L)", Menu},
    {"mnuEmptyJichu", nullptr, u"基础篇(&J)", Menu},
    {"mnuEmptyCeming", nullptr, u"测名(&M)", Menu},
    {"mnuEmptyQuming", nullptr, u"取名参考", Menu},
    {"mnuEmptyFengshui", nullptr, u"风水鉴赏", Menu},
    {"mnuEmptyMianxiang", nullptr, u"面相(&M)", Menu},
    {"mnuEmptyZhixiang", nullptr, u"痣相(&Z)", Menu},
    {"mnuEmptyShouxiang", nullptr, u"手相(&X)", Menu},
    {"mnuEmptyQiuqian", nullptr, u"求签", Menu},
    {"mnuEmptyShouxiang2", nullptr, u"手相", Menu | Hidden},
    {"mnuEmptyLiunian", nullptr, u"流年", Menu},
    {"mnuEmptyNew1", nullptr, u"New Item", Menu},
    {"mnuEmptyNew2", nullptr, u"New Item", Menu},
    {"mnuEmptyNew3", nullptr, u"New Item", Menu},
    {"mnuEmptyNew4", nullptr, u"New Item", Menu},

    // Items in no menu.
    {"OpenRecordItem", nullptr, u"打开记录...", Plain, OpenRecordCommand},
    {"SaveResultItem", nullptr, u"保存测算", Plain, SaveResultCommand},
    {"SaveResultAsItem", nullptr, u"另存测算", Plain, SaveResultCommand},
    {"NoMenu01", nullptr, u"什么是八字", Plain, OpenArticleWithCode, nullptr, u"a2"},
    {"NoMenu02", nullptr, u"所谓三才", Plain, OpenArticleWithCode, nullptr, u"a3"},
    {"NoMenu03", nullptr, u"称骨算命法", Plain, OpenArticleWithCode, nullptr, u"a4"},
    {"NoMenu04", nullptr, u"血型测命", Plain, OpenArticleWithCode, nullptr, u"a5"},
    {"NoMenu05", nullptr, u"New Item", Plain, dxBarButton171Click, u"New Item"},
    {"NoMenu06", nullptr, u"New Item", Plain, dxBarButton171Click, u"New Item"},
    {"NoMenu07", nullptr, u"New Item", Plain, dxBarButton171Click, u"New Item"},
    {"NoMenu08", nullptr, u"New Item", Plain, dxBarButton171Click, u"New Item"},
    {"NoMenu09", nullptr, u"打印结果"},
    {"NoMenu10", nullptr, u"新建测算"},
    {"NoMenu11", nullptr, u"个人起名(&R)", Hidden},
    {"NoMenu12", nullptr, u"公司行号命名(&S)", Hidden},
    {"NoMenu13", nullptr, u"商标楼号命名(&P)", Hidden},
    {"NoMenu14", nullptr, u"婚姻分析(&H)", Hidden},
    {"NoMenu15", nullptr, u"恋爱配对(&Y)"},
    {"NoMenu16", nullptr, u"解梦传说(&C)"},
    {"NoMenu17", nullptr, u"打印设置..."},
    {"NoMenu18", nullptr, u"手相占卜"},
    {"NoMenu19", nullptr, u"眼形占卜 "},
    {"NoMenu20", nullptr, u"前世占卜"},
    {"NoMenu21", nullptr, u"六爻占卜"},
    {"NoMenu22", nullptr, u"观音灵签"},
    {"NoMenu23", nullptr, u"黄大仙灵签"},
    {"NoMenu24", nullptr, u"关公灵签"},
    {"NoMenu25", nullptr, u"塔罗牌占卜"},
    {"NoMenu26", nullptr, u"测名(&M)"},
    {"NoMenu27", nullptr, u"弟子观"},
    {"NoMenu28", nullptr, u"吉祥装饰"},
    {"NoMenu29", nullptr, u"八字奥秘"},
    {"NoMenu30", nullptr, u"星座事业"},
    {"NoMenu31", nullptr, u"本命年吉祥物"},
    {"NoMenu32", nullptr, u"生日吉祥物"},
    {"NoMenu33", nullptr, u"新年家居风水开运布局"},
    {"NoMenu34", nullptr, u"家居风水之法助平安发财"},
    {"NoMenu35", nullptr, u"6大布置获爱情桃花"},
    {"NoMenu36", nullptr, u"手相占卜"},
    {"NoMenu37", nullptr, u"拜佛求签"},
    {"NoMenu38", nullptr, u"土地圣杯"},
    {"NoMenu39", nullptr, u"婚姻占卜"},
    {"NoMenu40", nullptr, u"关帝神签 "},
    {"NoMenu41", nullptr, u"太极神测"},
    {"NoMenu42", nullptr, u"黄大仙签 "},
    {"NoMenu43", nullptr, u"姓名五格配对"},
    {"NoMenu44", nullptr, u"生辰八字配对"},
    {"NoMenu45", nullptr, u"姓命配对"},
    {"NoMenu46", nullptr, u"生日奥秘", Hidden},
    {"NoMenu47", nullptr, u"星盘分析"},
    {"NoMenu48", nullptr, u"身份证算命 "},
    {"NoMenu49", nullptr, u"开运金钱卦"},
    {"NoMenu50", nullptr, u"周易起源"},
    {"NoMenu51", nullptr, u"姓名(&N)"},
    {"NoMenu52", nullptr, u"姓名五格配对"},
    {"NoMenu53", nullptr, u"车公灵签"},
    {"NoMenu54", nullptr, u"吉日名词解释"},
    {"NoMenu55", nullptr, u"婚姻配对", Chart, nullptr, u"/sm/hunpei/index.asp"},
    {"NoMenu56", nullptr, u"河洛理数", Chart, nullptr, u"/sm/paipan/hl/hl.asp"},
    // Ours: the day chooser, offered in the side bar.
    {"Zeji", nullptr, u"择吉", Plain, OpenDayChooser, u"按所办事项挑出宜而不忌的日子"},

    // Ours: the person panel, where the readings of one person are entered and offered.
    {"PersonReadings", nullptr, u"个人测算", Plain, ShowPersonPanelCommand, u"输入姓名与生辰，测算姓名、三才、血型、生肖与星座"},

    // Ours: the article library, offered in the side bar.
    {"ArticleLibrary", nullptr, u"文章库", Plain, OpenArticleLibrary, u"按类浏览全部文章，输入字词即可检索"},

};
// clang-format on

// Commands that need a configured address: while it is missing their items are disabled and
// hint at what to configure.
struct CommandNeed
{
    Command command;
    Setting setting;
};
constexpr CommandNeed commandNeeds[] = {
    {ChartPageByHint, Setting::ChartServiceHost},
    {MailUs, Setting::SupportEmail},
    {ChatOnQQ, Setting::QQNumber},
    {OpenHomePage, Setting::HomePage},
};

const CommandNeed* missingNeed(const CatalogueItem& item)
{
    for (const CommandNeed& need : commandNeeds) {
        if (need.command == item.command && !IsConfigured(need.setting))
            return &need;
    }
    return nullptr;
}

// Menus give no hint for a disabled item by themselves; this shows it in the status bar
// while the mouse is over the item. One per window, shared by all its menus.
class DisabledItemHints : public QObject
{
public:
    DisabledItemHints(QStatusBar* bar, QObject* parent) : QObject(parent), bar(bar)
    {
        setObjectName(QStringLiteral("DisabledItemHints"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            auto* menu = static_cast<QMenu*>(watched);
            const QAction* action =
                menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (action && !action->isEnabled() && !action->statusTip().isEmpty())
                bar->showMessage(action->statusTip());
        }
        return false;
    }

private:
    QStatusBar* bar;
};

bool looksLikeArticleCode(const QString& hint)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{1,2}[0-9]{1,3}$"));
    return code.match(hint).hasMatch();
}

void OpenArticleLibrary(CommandHost& host, const CatalogueItem&)
{
    ShowArticleLibrary(LibraryShelves(catalogue), host.mainWindow());
}

} // namespace

std::span<const CatalogueItem> CommandCatalogue()
{
    return catalogue;
}

const CatalogueItem* FindCatalogueItem(QAnyStringView id)
{
    // The side bar and the menus look up several hundred ids while the window is built.
    static const QHash<QString, const CatalogueItem*> byId = [] {
        QHash<QString, const CatalogueItem*> items;
        items.reserve(std::size(catalogue));
        for (const CatalogueItem& item : catalogue) {
            const QString id = QLatin1String(item.id);
            if (!items.contains(id)) // the first of a repeated id, as a search would find
                items.insert(id, &item);
        }
        return items;
    }();
    return byId.value(id.toString());
}

QString ItemStatusText(const CatalogueItem& item)
{
    // Article codes and chart paths are for the commands; people read the caption instead.
    const QString hint = ItemHint(item);
    if (HasFlag(item.flags, ItemFlag::ChartPage) || looksLikeArticleCode(hint))
        return ItemCaption(item);
    return hint;
}

void ShowDisabledHints(QMainWindow& window, QMenu* menu)
{
    auto* hints = window.findChild<DisabledItemHints*>(QStringLiteral("DisabledItemHints"),
                                                       Qt::FindDirectChildrenOnly);
    if (!hints)
        hints = new DisabledItemHints(window.statusBar(), &window);
    menu->installEventFilter(hints);
}

void BuildCatalogueMenus(QMainWindow& window, CommandHost& host)
{
    // Keys of the window's own: F1 for help, Ctrl+S and Ctrl+O for the result files.
    struct ItemKey
    {
        const char* id;
        QKeySequence::StandardKey key;
    };
    static constexpr ItemKey itemKeys[] = {
        {"dxBarButton50", QKeySequence::HelpContents}, // 帮助主题
        {"SaveResultItem", QKeySequence::Save},        // 保存测算
        {"OpenRecordItem", QKeySequence::Open},        // 打开记录
    };

    QHash<QString, QMenu*> menus;
    for (const CatalogueItem& item : catalogue) {
        if (!IsMenu(item))
            continue;
        auto* menu = new QMenu(QString::fromUtf16(item.caption), &window);
        menu->setObjectName(QLatin1String(item.id));
        ShowDisabledHints(window, menu);
        menus.insert(menu->objectName(), menu);
    }

    for (const CatalogueItem& item : catalogue) {
        QAction* action = nullptr;
        if (IsMenu(item)) {
            action = menus.value(QLatin1String(item.id))->menuAction();
        } else {
            action = new QAction(QString::fromUtf16(item.caption), &window);
            action->setObjectName(QLatin1String(item.id));
            if (item.command) {
                const CatalogueItem* row = &item;
                QObject::connect(action, &QAction::triggered, &window,
                                 Guarded([row, &host] { row->command(host, *row); }));
            }
        }
        // A menu's title says all there is: hovering it leaves the status bar quiet.
        if (!IsMenu(item))
            action->setStatusTip(ItemStatusText(item));
        action->setVisible(!HasFlag(item.flags, ItemFlag::Hidden));
        for (const ItemKey& key : itemKeys) {
            if (qstrcmp(key.id, item.id) == 0) {
                action->setShortcut(key.key);
                // On the window itself, so that the key works for items no menu holds.
                window.addAction(action);
            }
        }
        if (!IsMenu(item) && !IsOffered(item)) {
            action->setEnabled(false);
            action->setStatusTip(NotOfferedHint());
        } else if (const CommandNeed* need = missingNeed(item)) {
            action->setEnabled(false);
            action->setStatusTip(MissingSettingHint(need->setting));
        }

        if (item.menu) {
            QMenu* holder = menus.value(QLatin1String(item.menu));
            Q_ASSERT(holder);
            if (HasFlag(item.flags, ItemFlag::Separator) && !holder->isEmpty())
                holder->addSeparator();
            holder->addAction(action);
        } else if (HasFlag(item.flags, ItemFlag::OnBar)) {
            window.menuBar()->addAction(action);
        }
    }
}

QAction* CatalogueAction(const QWidget& window, QAnyStringView id)
{
    if (!FindCatalogueItem(id))
        return nullptr;
    return window.findChild<QAction*>(id.toString(), Qt::FindDirectChildrenOnly);
}

QMenu* CatalogueMenu(const QWidget& window, QAnyStringView id)
{
    if (!FindCatalogueItem(id))
        return nullptr;
    return window.findChild<QMenu*>(id.toString(), Qt::FindDirectChildrenOnly);
}

void FollowAction(QAbstractButton* button, QAction* action)
{
    auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setStatusTip(action->statusTip());
        button->setToolTip(action->isEnabled() ? QString() : action->statusTip());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

void RunCatalogueCommand(const QWidget& window, QAnyStringView id)
{
    if (QAction* action = CatalogueAction(window, id))
        action->trigger();
}
