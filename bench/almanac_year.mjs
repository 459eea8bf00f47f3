// The anchor of `moravel-cli almanac FROM TO`: the same fields of every day of a year worked out
// by the calendar library lunar-javascript in one Node process, a line per day, tab-separated.
// Uses the copy npm installs into tools/almanac/node_modules (see tools/almanac/generate.sh).
//
//   node bench/almanac_year.mjs YEAR > /dev/null

import lunarJavascript from '../tools/almanac/node_modules/lunar-javascript/index.js';

const { Solar } = lunarJavascript;
const year = Number(process.argv[2] ?? 2026);
const lines = [];
for (let date = new Date(Date.UTC(year, 0, 1)); date.getUTCFullYear() === year;
     date.setUTCDate(date.getUTCDate() + 1)) {
    const solar = Solar.fromYmd(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate());
    const lunar = solar.getLunar();
    lines.push([
        solar.toYmd(),
        '星期' + solar.getWeekInChinese() + ' ' + lunar.getMonthInChinese() + '月' +
            lunar.getDayInChinese(),
        `${lunar.getYearInGanZhi()}年 ${lunar.getMonthInGanZhi()}月 ${lunar.getDayInGanZhi()}日`,
        lunar.getDayPositionTai(),
        `${lunar.getDayNaYin()} ${lunar.getZhiXing()}执位`,
        `冲${lunar.getDayChongShengXiao()}(${lunar.getDayChongGan()}${lunar.getDayChong()})` +
            `煞${lunar.getDaySha()}`,
        `${lunar.getPengZuGan()} ${lunar.getPengZuZhi()}`,
        lunar.getDayJiShen().join(' '),
        lunar.getDayYi().join(' '),
        lunar.getDayXiongSha().join(' '),
        lunar.getDayJi().join(' '),
    ].join('\t'));
}
process.stdout.write(lines.join('\n') + '\n');
