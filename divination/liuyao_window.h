#pragma once

#include "divination/liuyao.h"
#include "pages/chart_window.h"

#include <QList>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
struct CurrentSubject;

// 六爻起卦: six tosses of three coins, made one click at a time or all at once by Moravel, a
// cast by the moment, or six line values typed in; drawn with the full 纳甲 arrangement of the
// day. Modeless and freed on close; each click of the menu item opens one more.
class LiuyaoChartWindow : public ChartWindow
{
    Q_OBJECT
public:
    // seed: where the coins start; tests give a fixed one to repeat a cast.
    LiuyaoChartWindow(const CurrentSubject& subject, quint64 seed, QWidget* parent = nullptr);

    QLineEdit* nameField = nullptr;
    QLineEdit* questionField = nullptr;
    QComboBox* castKind = nullptr; // 亲手摇卦, 代为摇卦, 时间起卦, 报数起卦
    QDateTimeEdit* momentField = nullptr;
    QLineEdit* linesField = nullptr;    // six values 6–9 from the bottom line up
    QPushButton* tossButton = nullptr;  // 摇卦: one toss of the three coins
    QPushButton* againButton = nullptr; // 重新摇卦: the tosses so far thrown away

    const QList<CoinToss>& tosses() const { return madeTosses; }

protected:
    Drawing drawChart() override;

private:
    void followCastKind();
    void tossOnce();
    void startAgain();

    CoinTosser tosser;
    QList<CoinToss> madeTosses;
};

// The command 六爻起卦: a new window, filled with the person's name and the present moment, its
// coins seeded from the system's random source.
LiuyaoChartWindow* ShowLiuyaoChart(const CurrentSubject& subject, QWidget* parent = nullptr);
