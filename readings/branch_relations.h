#pragma once

#include <QList>
#include <QString>

// The relations between two earthly branches by which folk pairing reads two zodiac animals.
// Tables from the common 合冲刑害破 lists; checked against the branch table zhi_atts of the
// open-source 八字 program github.com/china-testing/bazi.

enum class BranchRelation
{
    SixHarmony,   // 六合
    ThreeHarmony, // 三合: two branches of one 三合局
    Clash,        // 六冲
    Harm,         // 六害
    Punishment,   // 相刑, self-punishment included
    Breaking,     // 相破
};

// Branch i and animal i belong together: 子鼠, 丑牛 … 亥猪; i in [0, 11].
QChar BranchChar(int index);
QChar AnimalChar(int index);

// Every relation the two branches stand in, in the order of the enum; a pair may stand in
// several (寅亥 六合 and 相破; 巳申 六合, 相刑 and 相破), and none outranks another. Empty for an
// ordinary pair. Symmetric in its arguments.
QList<BranchRelation> BranchRelations(int first, int second);

QString RelationName(BranchRelation relation); // "六合" …

// The relations named as the result shows them: "六合、相破", or "平常" when there are none.
QString RelationsCaption(const QList<BranchRelation>& relations);

// Why the pair stands where it does, for the result: the two branches and one clause per
// relation, such as "虎属寅、猪属亥：寅亥六合，寅亥相破。"
QString RelationsBasis(int first, int second);
