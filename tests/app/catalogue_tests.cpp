#include "catalogue_tests.h"

#include "app/command_catalogue.h"
#include "app/dialog_commands.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/side_bar.h"
#include "calendar/day_chooser.h"
#include "calendar/day_chooser_window.h"
#include "core/clock.h"
#include "data/connection_strings.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// A menu's visible entries as the user reads them: captions, "-" for a separator line, and
// "caption>" for a sub-menu.
QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << action->text() + u'>';
        else
            entries << action->text();
    }
    return entries;
}

QMenu* barMenu(const TFrmmain& window, const QString& caption)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == caption)
            return action->menu();
    }
    return nullptr;
}

} // namespace

void CatalogueTests::idsAreUniqueAndMenusExist()
{
    QSet<QString> ids;
    for (const CatalogueItem& item : CommandCatalogue()) {
        const QString id = QLatin1String(item.id);
        QVERIFY2(!ids.contains(id), qPrintable(id));
        ids.insert(id);
        if (item.menu) {
            const CatalogueItem* holder = FindCatalogueItem(QLatin1String(item.menu));
            QVERIFY2(holder && IsMenu(*holder), qPrintable(id));
        }
        QVERIFY2(!HasFlag(item.flags, ItemFlag::OnBar) || (IsMenu(item) && !item.menu),
                 qPrintable(id));
        QVERIFY2(!IsMenu(item) || !item.command, qPrintable(id));
    }
}

void CatalogueTests::everyRowIsBuilt()
{
    TFrmmain window;
    for (const CatalogueItem& item : CommandCatalogue()) {
        const QString id = QLatin1String(item.id);
        if (IsMenu(item)) {
            QMenu* menu = CatalogueMenu(window, id);
            QVERIFY2(menu, qPrintable(id));
            QCOMPARE(menu->title(), QString::fromUtf16(item.caption));
            QCOMPARE(menu->menuAction()->isVisible(), !HasFlag(item.flags, ItemFlag::Hidden));
            continue;
        }
        QAction* action = CatalogueAction(window, id);
        QVERIFY2(action, qPrintable(id));
        QCOMPARE(action->text(), QString::fromUtf16(item.caption));
        QCOMPARE(action->isVisible(), !HasFlag(item.flags, ItemFlag::Hidden));
        // Held by its menu; an item with a key is on the window as well.
        QList<QObject*> holders = action->associatedObjects();
        holders.removeAll(&window);
        QCOMPARE(holders.isEmpty(), item.menu == nullptr);
    }
    QVERIFY(!CatalogueAction(window, u"noSuchItem"));
}

// clang-format off
void CatalogueTests::barMenusHoldTheDescribedItems_data()
{
    QTest::addColumn<QString>("entries");
    QTest::newRow("系统(&S)") << "退出系统";
    QTest::newRow("周易(&Y)") << "四柱八字排盘|六壬起课 |六爻起卦|奇门遁甲术|玄空飞星排盘|金口诀排盘|紫微斗数排盘|梅花易数|太乙神数|诸葛神数 |-|周易起源|周易全书";
    QTest::newRow("吉日(&D)") << "黄道吉日|吉日查询|-|开市吉日|交易吉日|嫁娶吉日|入宅吉日|入学吉日|纳财吉日|订盟吉日|安门吉日|出行吉日|开光吉日|求嗣吉日|祈福吉日|破土吉日|祭祀吉日|安葬吉日";
    QTest::newRow("占卜(&B)") << "打喷嚏占卜|面热测占卜|心惊测占卜|犬吠测占卜|眼跳测占卜|耳热测占卜|耳鸣测占卜";
    QTest::newRow("配对(&P)") << "缘分测试|星座配对|生肖配对|血型配对|QQ缘分配对";
    QTest::newRow("解梦(&M)") << "周公解析|解梦全书";
    QTest::newRow("工具(&G)") << "手机号码分析|QQ号码分析|更多数字分析|网名分析|-|生男生女|万年历法";
    QTest::newRow("造命(&Z)") << "八字与姓名>|-|命自我立|三世因果经|心命歌|太上感应篇|孝经|孝悌歌|孝顺歌|亲恩歌|孝道良心歌|闺训千字文|孔子与小儿论|朱子治家格言|百忍歌";
    QTest::newRow("服务(&F)") << "客户服务|给我们发邮件|与QQ对话|-|其他产品>";
    QTest::newRow("帮助(&H)") << "帮助主题|公司主页|关于系统|-|软件升级";
    QTest::newRow("八字与姓名") << "姓名原理|八字与起名的重要性|吉祥宝宝起名方法 |择日生子（紧参考）";
}
// clang-format on

void CatalogueTests::barMenusHoldTheDescribedItems()
{
    QFETCH(QString, entries);
    TFrmmain window;
    QStringList bar;
    for (QAction* action : window.menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, QString("系统(&S)|周易(&Y)|吉日(&D)|占卜(&B)|配对(&P)|解梦(&M)|工具(&G)|造命(&Z)|"
                          "服务(&F)|帮助(&H)")
                      .split(u'|'));

    const QString caption = QString::fromUtf8(QTest::currentDataTag());
    QMenu* menu = barMenu(window, caption);
    if (!menu)
        menu = CatalogueMenu(window, u"mnuZaomingBazi");
    QVERIFY(menu);
    QCOMPARE(menuEntries(menu), entries.split(u'|'));
}

// clang-format off
void CatalogueTests::unplacedMenusHoldTheDescribedItems_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("entries");
    QTest::newRow("算命") << "mnuSuanming" << "生辰信息|八字解析|四柱八字|生日论命|称骨论命|属相论命|测字论命|血型论命|指纹论命|-|三世财运|流年运势|日干论命|年月日时论命|-|古诗词论命|穷通宝鉴论命|三命通会论命|鬼谷子论命|一掌经论命|前世数字论命";
    QTest::newRow("星座") << "mnuXingzuo" << "本年运程|-|星座运程|情商解析|星座实力|星座名人|身体保健|五大建议|星座缺陷|-|星座缘分|星术排盘";
    QTest::newRow("起名") << "mnuQiming" << "姓名原理|姓氏起源|起名宝典|姓名分析|三才吉凶|起名常用汉字繁体字|-|姓名与命运|姓名与性格|五行与数字|五格剖象法|数理暗示因素 |81数理运势诱导|姓名字划计算方法 |天人地格三才配置|-|吉祥名字重要性|取名规则|企业取名规则|取笔名规则|取艺名规则";
    QTest::newRow("风水") << "mnuFengshui" << "风水常识>|风水与爱情>|-|家居风水开运方法|家居风水注意几个方位|财神摆放指南|随意改房对风水影响 |装修颜色与风水吉凶|六大贫贱家居风水|客厅招财布局|最常见风水煞气及解救方法|除夕家居风水摆设与新年运|6种类型的住宅学会驱邪避凶|改变运势的装修技巧|家居装饰吉祥物的悬挂方法|通用12种风水方式|求职与家居风水|居家好风水的15件宝贝|鼠年家居风水新讲究|七項陽宅应注意事項";
    QTest::newRow("风水与爱情") << "mnuFengshuiAiqing" << "旺夫家居风水设计|家居风水与姻缘|桃花盛开制胜秘笈|家居风水与桃花运|风水秘籍钓 \"金龟婿\" |十二星座卧室桃花运";
    QTest::newRow("面相") << "mnuMianxiang" << "桃花面相>|财运面相>|职场面相>|面相吉凶>|开运面相>|常见面相>|-|面型分析|额形分析|眉形分析|下颚分析|耳形分析|鼻形分析|眼形分析|嘴唇分析|-|爱情面相图解>|职场面相图解>|面相十二宫部位解密图|面相小人图|麻衣神相十二宫解释|旺夫运最强的女人面相图|最得宠的女人面相特点";
    QTest::newRow("开运面相") << "mnuMianxiangKaiyun" << "开运面相会生带财小孩的人|五官破相后如何改变运程";
    QTest::newRow("痣相") << "mnuZhixiang" << "手腕间痣|脚上痣|三痣相连|胸口痣|手心痣|痣相全身分析|痣相详解|十大幸运痣|十二星座幸运痣|痣相吉凶占卜|男女痣相辨善恶|痣斑189部位歌诀|痣位与富贵命|开运痣相|-|额头凶痣化解方法|痣相与旺妻好男人|痣相与旺夫老婆相|痣相与财富运|痣相与有福女|男女面痣图";
    QTest::newRow("相学") << "mnuXiangxue" << "面相概述|痣相概述|手相概述|许负相法十六篇|达摩祖师相法秘诀|神曾国藩冰鉴|神相铁关刀|鬼谷子神奇相法全书|神相全编|何知章|麻衣相法";
    QTest::newRow("手相") << "mnuShouxiang" << "手相分布线>|手相桃花运>|手相占卜>|四种手相与富贵命|财运手相金手指|手相与事业运|论五指得失|笔迹辨人格|指甲开运法|手相与性格分析|-|认识手相图解|五指长短藏玄机图|看手相的注意事项|各指节所代表的性格图|幸福家庭婚姻线图|掌型与人生图|手掌各部位分析图|嫁给有钱人分析图|危险婚姻对象分析图|10种手相透析你婚姻图|手相揭开命运奥秘之一图|手相揭开命运奥秘之二图";
    QTest::newRow("周易") << "mnuZhouyiShu" << "四柱八字排盘|六壬起课 |六爻起卦|奇门遁甲术|玄空飞星排盘|金口诀排盘|紫微斗数排盘|梅花易数|太乙神数|诸葛神数 |-|周易起源|周易全书";
    QTest::newRow("周易灵签") << "mnuLingqian" << "周易预测(&Z)|吉日良辰(&J)|点卦分析(&D)|观音灵签(&G)|黄大仙灵签(&H)|塔罗牌占卜(&T)|风水解析(&F)";
}
// clang-format on

void CatalogueTests::unplacedMenusHoldTheDescribedItems()
{
    QFETCH(QString, id);
    QFETCH(QString, entries);
    TFrmmain window;
    QMenu* menu = CatalogueMenu(window, id);
    QVERIFY(menu);
    QCOMPARE(menuEntries(menu), entries.split(u'|'));
    for (QAction* action : window.menuBar()->actions())
        QVERIFY(action->menu() != menu);
}

void CatalogueTests::hintsAreWhatCommandsAndPeopleRead()
{
    auto hint = [](const char16_t* id) { return ItemHint(*FindCatalogueItem(id)); };
    auto status = [](const char16_t* id) { return ItemStatusText(*FindCatalogueItem(id)); };
    QCOMPARE(hint(u"dxBarButton407"), QStringLiteral("ZY002"));
    QCOMPARE(status(u"dxBarButton407"), QStringLiteral("周易起源"));
    QCOMPARE(hint(u"dxBarButton82"), QStringLiteral("网名与性格"));
    QCOMPARE(status(u"dxBarButton82"), QStringLiteral("网名与性格"));
    QCOMPARE(hint(u"dxBarButton406"), QStringLiteral("诸葛神数 "));
    QCOMPARE(hint(u"Lingqian01"), QStringLiteral("周易预测(Z)"));
    QCOMPARE(ItemCaption(*FindCatalogueItem(u"mnuQiming")), QStringLiteral("起名"));
    QCOMPARE(status(u"dxBarButton402"), QStringLiteral("四柱八字排盘"));

    // Items keyed by caption, and two items sharing one code.
    QCOMPARE(hint(u"Xiangxue01"), QStringLiteral("面相概述"));
    QCOMPARE(hint(u"Xiangxue03"), QStringLiteral("SX015"));
    QCOMPARE(hint(u"Zhixiang09"), hint(u"Zhixiang10"));
    QCOMPARE(QString::fromUtf16(FindCatalogueItem(u"dxBarButton122")->argument),
             QString::fromUtf16(FindCatalogueItem(u"Qiming01")->argument));

    TFrmmain window;
    QCOMPARE(CatalogueAction(window, u"dxBarButton407")->statusTip(), QStringLiteral("周易起源"));

    // A menu's title gives no hint: hovering 吉日(D) clears the status bar, as hovering any
    // title of the bar does.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.statusBar()->showMessage(QStringLiteral("上一条提示"));
    QAction* days = CatalogueMenu(window, u"mnuJiri")->menuAction();
    // Sent straight to the bar: the offscreen platform turns QTest's moves into no mouse event.
    const QPoint title = window.menuBar()->actionGeometry(days).center();
    QMouseEvent move(QEvent::MouseMove, title, window.menuBar()->mapToGlobal(title), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.menuBar(), &move);
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

void CatalogueTests::unbuiltItemsAreDisabledWithAHint()
{
    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int count = 0;
    for (const CatalogueItem& item : CommandCatalogue()) {
        if (IsMenu(item) || IsOffered(item))
            continue;
        QAction* action = CatalogueAction(window, QLatin1String(item.id));
        QVERIFY2(!action->isEnabled(), item.id);
        QCOMPARE(action->statusTip(), NotOfferedHint());
        ++count;
    }
    QVERIFY(count > 100);

    // Hovering one says so in the status bar.
    QMenu* zhouyi = CatalogueMenu(window, u"mnuZhouyi");
    zhouyi->popup(QPoint(200, 200));
    QVERIFY(QTest::qWaitForWindowExposed(zhouyi));
    QAction* liuren = CatalogueAction(window, u"dxBarButton404");
    QTest::mouseMove(zhouyi, zhouyi->actionGeometry(liuren).center());
    QTRY_COMPARE(window.statusBar()->currentMessage(), QStringLiteral("此功能暂未提供"));
    QTest::mouseClick(zhouyi, Qt::LeftButton, {}, zhouyi->actionGeometry(liuren).center());
    QVERIFY(recorder.infos.isEmpty() && recorder.errors.isEmpty());
    zhouyi->close();
}

void CatalogueTests::updateCommandShowsInfo()
{
    MessageRecorder recorder;
    TFrmmain window;
    RunCatalogueCommand(window, u"dxBarButton47");
    QCOMPARE(recorder.infos, QStringList{"感谢你的使用,软件是最新版无需升级!"});
}

void CatalogueTests::sideBarPopsUpTheUnplacedMenus()
{
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The dream book's menu of the bar joins them.
    const QStringList offered{"mnuSuanming",  "mnuXingzuo",   "mnuQiming",   "mnuFengshui",
                              "mnuZhouyiShu", "mnuMianxiang", "mnuZhixiang", "mnuXiangxue",
                              "mnuShouxiang", "mnuJiemeng"};
    QList<QPushButton*> links;
    for (QPushButton* link : window.findChildren<QPushButton*>()) {
        if (link->objectName().startsWith(QStringLiteral("SideLink_mnu")))
            links << link;
    }
    QCOMPARE(links.size(), offered.size());
    for (int i = 0; i < offered.size(); ++i) {
        QPushButton* link = links[i];
        QCOMPARE(link->objectName(), QStringLiteral("SideLink_") + offered[i]);
        QVERIFY(link->text().startsWith(ItemCaption(*FindCatalogueItem(offered[i]))));
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* menu = QApplication::activePopupWidget();
        QCOMPARE(menu->objectName(), QStringLiteral("SidePopup_") + offered[i]);
        const QWidget* links = link->parentWidget();
        QCOMPARE(menu->geometry().left(), links->mapToGlobal(QPoint(links->width(), 0)).x());
        menu->close();
    }

    // A hovered entry hints in the status bar, and a plain link runs its item.
    auto* stars = window.findChild<QMenu*>(QStringLiteral("SidePopup_mnuXingzuo"));
    QVERIFY(stars);
    stars->popup(QPoint(200, 200));
    QVERIFY(QTest::qWaitForWindowExposed(stars));
    auto* yearly = stars->findChild<QAction*>(QStringLiteral("SideItem_Xingzuo05"));
    QVERIFY(!yearly);
    yearly = window.findChild<QAction*>(QStringLiteral("SideItem_Xingzuo05"));
    QVERIFY(yearly && stars->actions().contains(yearly));
    QTest::mouseMove(stars, stars->actionGeometry(yearly).center());
    QTRY_COMPARE(window.statusBar()->currentMessage(), QStringLiteral("本年运程"));
    stars->close();

    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_dxBarButton43"));
    QVERIFY(link && link->isEnabled());
    QCOMPARE(link->statusTip(), QStringLiteral("万年历法"));
}

namespace {

// Builds every pop-up of the side bar, as clicking each of its pop-up links would.
void buildSideBarPopUps(const TFrmmain& window)
{
    for (QPushButton* link : window.findChildren<QPushButton*>()) {
        if (link->objectName().startsWith(QStringLiteral("SideLink_")) &&
            link->text().endsWith(QStringLiteral(" ›")))
            SideBarPopUpMenu(link);
    }
}

// A pop-up's entries as the user reads them, as menuEntries gives them; every sub-menu must
// hold something and every separator must lie between two entries.
QStringList popUpEntries(const QMenu* menu)
{
    const QStringList entries = menuEntries(menu);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i] == u'-' && (i == 0 || i + 1 == entries.size() || entries[i + 1] == u'-'))
            return {QStringLiteral("stray separator")};
    }
    return entries;
}

} // namespace

void CatalogueTests::sideBarPopUpsListOnlyOfferedItems()
{
    TemporarySettings unconfigured;
    TFrmmain window;
    // None is built before it is first opened.
    QVERIFY(!window.findChild<QMenu*>(QStringLiteral("SidePopup_mnuXingzuo")));
    buildSideBarPopUps(window);
    int entries = 0;
    for (QMenu* popUp : window.findChildren<QMenu*>()) {
        if (!popUp->objectName().startsWith(QStringLiteral("SidePopup_")))
            continue;
        QVERIFY2(!popUpEntries(popUp).isEmpty(), qPrintable(popUp->objectName()));
        QVERIFY2(!popUpEntries(popUp).contains(QStringLiteral("stray separator")),
                 qPrintable(popUp->objectName()));
        for (QAction* action : popUp->actions()) {
            if (action->isSeparator() || action->menu())
                continue;
            const QString id = action->objectName().mid(QStringLiteral("SideItem_").size());
            const CatalogueItem* item = FindCatalogueItem(id);
            QVERIFY2(item && IsOffered(*item) && !HasFlag(item->flags, ItemFlag::Hidden),
                     qPrintable(action->objectName()));
            QCOMPARE(action->text(), QString::fromUtf16(item->caption));
            ++entries;
        }
    }
    QVERIFY(entries > 100);

    // Groups of nothing offered are left out, and a separator stays between the groups left.
    auto popUp = [&window](const char16_t* id) {
        return window.findChild<QMenu*>(QStringLiteral("SidePopup_") + QString::fromUtf16(id));
    };
    QCOMPARE(popUpEntries(popUp(u"mnuSuanming")).join(u'|'),
             QStringLiteral("八字解析|四柱八字|生日论命|属相论命|血型论命"));
    QCOMPARE(
        popUpEntries(popUp(u"mnuFengshui")).join(u'|'),
        QStringLiteral("风水常识>|-|家居风水注意几个方位|六大贫贱家居风水|改变运势的装修技巧|"
                       "通用12种风水方式|求职与家居风水|鼠年家居风水新讲究|七項陽宅应注意事項"));
    QCOMPARE(popUpEntries(popUp(u"mnuZhouyiShu")).join(u'|'),
             QStringLiteral("四柱八字排盘|六爻起卦|紫微斗数排盘|梅花易数|-|周易起源|周易全书"));
    QVERIFY(!popUp(u"mnuFengshuiAiqing"));
    QVERIFY(!popUp(u"mnuMianxiangAiqingTu"));
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("SideItem_Xingzuo01")));

    // An entry waiting for its address stays, disabled with the hint, as on the menu bar.
    unconfigured.set(Setting::ChartServiceHost, QString());
    TFrmmain bare;
    buildSideBarPopUps(bare);
    auto* chart = bare.findChild<QAction*>(QStringLiteral("SideItem_ZhouyiShu01"));
    QVERIFY(chart && !chart->isEnabled());
    QCOMPARE(chart->statusTip(), CatalogueAction(bare, u"ZhouyiShu01")->statusTip());
}

void CatalogueTests::purposeItemsListTheirComingDays_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("position");
    int position = 0;
    for (const CatalogueItem& item : CommandCatalogue()) {
        if (item.command == OpenDayChooserForPurpose)
            QTest::newRow(item.id) << QString::fromLatin1(item.id) << position++;
    }
    QCOMPARE(position, MenuPurposes().size());
}

void CatalogueTests::purposeItemsListTheirComingDays()
{
    QFETCH(QString, id);
    QFETCH(int, position);
    const CatalogueItem& item = *FindCatalogueItem(id);
    const QString term = QString::fromUtf16(item.argument);
    // The chooser lists the menu's purposes first, in the menu's order.
    QCOMPARE(term, MenuPurposes().at(position));

    const ScopedToday today(QDate(2026, 12, 14));
    TFrmmain window;
    RunCatalogueCommand(window, id);
    auto* chooser = window.findChild<DayChooserWindow*>();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->purposeBox->currentText(), term);
    QVERIFY(chooser->dayRange->isChecked());
    QCOMPARE(chooser->firstDayEdit->date(), QDate(2026, 12, 14));
    QCOMPARE(chooser->lastDayEdit->date(), QDate(2027, 1, 12));
    QCOMPARE(chooser->termNote->text(),
             ItemCaption(item) + QStringLiteral("：按黄历用语“%1”查找").arg(term));
    const QList<ChosenDay> days =
        ChooseDays(BirthConnectionString(), term, {2026, 12, 14}, {2027, 1, 12});
    QCOMPARE(chooser->dayList->topLevelItemCount(), days.size());
    QVERIFY(chooser->summary->text().startsWith(
        QStringLiteral("2026-12-14 至 2027-01-12") +
        (days.isEmpty() ? QStringLiteral("没有宜") : QStringLiteral("宜")) + term));
    delete chooser;
}

// A second 择吉 or 黄道吉日 window must not open exactly over the first and hide it.
void CatalogueTests::twinWindowsStepAside()
{
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char16_t* id : {u"dxBarButton390", u"dxBarButton319", u"dxBarButton291"}) {
        const QString item = QString::fromUtf16(id);
        QList<QWidget*> twins;
        for (int opening = 0; opening < 3; ++opening) {
            const QWidgetList before = QApplication::topLevelWidgets();
            RunCatalogueCommand(window, item);
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!before.contains(widget) && widget->isVisible())
                    twins << widget;
            }
        }
        QCOMPARE(twins.size(), 3);
        const QRect screen = window.screen()->availableGeometry();
        QSet<QPoint> places;
        for (QWidget* twin : std::as_const(twins)) {
            places.insert(twin->pos());
            QVERIFY2(screen.contains(twin->frameGeometry()), qPrintable(item));
        }
        QCOMPARE(places.size(), 3);
        qDeleteAll(twins);
    }
}
