// Writes calendar/holiday_table.inc, the State Council's holiday schedules as the calendar
// engine reads them, to standard output.
//
//   node generate_holidays.mjs > holiday_table.inc
//
// The source is the dataset of the npm package chinese-days (the version pinned in package.json
// and package-lock.json): dist/chinese-days.json, made from src/holidays/generate.ts of the same
// package, which quotes each year's notice with its address. generate.sh runs the whole thing.

import fs from 'node:fs';

const packageDirectory = new URL('./node_modules/chinese-days/', import.meta.url);
const readJson = (name) => JSON.parse(fs.readFileSync(new URL(name, packageDirectory), 'utf8'));
const version = readJson('package.json').version;
const dataset = readJson('dist/chinese-days.json');

// The dataset's names (its second comma field) as the calendar shows them: the notices' own
// names, and a short form of the one-off anniversary of 2015.
const names = new Map([
    ['元旦', '元旦'],
    ['春节', '春节'],
    ['清明', '清明节'],
    ['劳动节', '劳动节'],
    ['端午', '端午节'],
    ['中秋', '中秋节'],
    ['国庆节', '国庆节'],
    ['中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日', '抗战胜利纪念日'],
]);

// Days the dataset leaves out although the notice it quotes names them. Each one is checked to
// be still missing, so that a fixed dataset makes the tool stop until the entry is removed.
const corrections = [
    {
        date: '2005-12-31', kind: 'work', name: '元旦',
        reason: '2006 notice: 元旦 1月1日—3日放假，12月31日(星期六)上班',
    },
    {
        date: '2011-06-05', kind: 'off', name: '端午',
        reason: '2011 notice: 端午节 6月4日至6日放假公休，共3天',
    },
    {
        date: '2012-06-23', kind: 'off', name: '端午',
        reason: '2012 notice: 端午节 6月22日至24日放假公休，共3天',
    },
    {
        date: '2015-06-21', kind: 'off', name: '端午',
        // The Sunday inside the break, as the dataset marks the like case of 2014-04-06.
        reason: '2015 notice: 端午节 6月20日放假，6月22日（星期一）补休',
    },
    {
        date: '2015-09-05', kind: 'off',
        name: '中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日',
        reason: 'notice of 2015-05-13: 9月3日至5日调休放假，共3天',
    },
];

function fail(message) {
    process.stderr.write(`generate_holidays.mjs: ${message}\n`);
    process.exit(1);
}

const days = new Map(); // YYYY-MM-DD -> { kind, name }
function add(date, kind, datasetName) {
    const name = names.get(datasetName);
    if (name === undefined)
        fail(`${date}: unknown holiday '${datasetName}'; give it a name in the table of names`);
    if (days.has(date))
        fail(`${date} is both a day off and a make-up workday`);
    days.set(date, { kind, name });
}
for (const [section, kind] of [['holidays', 'off'], ['workdays', 'work']]) {
    for (const [date, description] of Object.entries(dataset[section]))
        add(date, kind, description.split(',')[1]);
}
for (const correction of corrections) {
    if (days.has(correction.date))
        fail(`${correction.date} is in the dataset now; remove its correction`);
    add(correction.date, correction.kind, correction.name);
}

const dates = [...days.keys()].sort();
const years = dates.map((date) => Number(date.slice(0, 4)));
const firstYear = Math.min(...years);
const lastYear = Math.max(...years);
for (let year = firstYear; year <= lastYear; ++year) {
    if (!dates.some((date) => date.startsWith(`${year}-`) && days.get(date).kind === 'off'))
        fail(`no day off in ${year}: the schedules must follow each other without a gap`);
}
for (const date of dates) {
    const weekday = new Date(`${date}T00:00:00Z`).getUTCDay();
    if (days.get(date).kind === 'work' && weekday !== 0 && weekday !== 6)
        fail(`${date} is a make-up workday on a weekday`);
}

const nameList = [...new Set(names.values())];
const lines = [
    '// GENERATED FILE: do not edit. Regenerate with tools/holidays/generate.sh.',
    '//',
    `// The State Council's holiday schedules of ${firstYear}–${lastYear} (国务院办公厅关于…部分节假日`,
    '// 安排的通知): every day off (休) with its holiday, every make-up workday (班) with the holiday',
    `// it makes up for. Source: the npm package chinese-days ${version} (MIT licence,`,
    '// github.com/vsme/chinese-days), dist/chinese-days.json; its src/holidays/generate.ts quotes',
    '// each notice with its address on www.gov.cn. A weekend that a notice only joins to a holiday',
    '// (与周末连休) carries no mark, as in the dataset. Days added where the dataset leaves out',
    '// what the notice names:',
    ...corrections.map((c) => `//   ${c.date} ${c.kind === 'off' ? '休' : '班'}: ${c.reason}`),
    '',
    `constexpr int firstScheduleYear = ${firstYear};`,
    `constexpr int lastScheduleYear = ${lastYear};`,
    '',
    'constexpr std::u16string_view holidayNames[] = {',
    ...nameList.map((name, index) => `    u"${name}", // ${index}`),
    '};',
    '',
    '// The day as YYYYMMDD, its kind, its holiday (an index of holidayNames); in date order.',
    'constexpr HolidayRow holidayRows[] = {',
    ...dates.map((date) => {
        const { kind, name } = days.get(date);
        const key = date.replaceAll('-', '');
        const kindName = kind === 'off' ? 'Off' : 'Work';
        return `    {${key}, ${kindName}, ${nameList.indexOf(name)}}, // ${name}`;
    }),
    '};',
];
process.stdout.write(lines.join('\n') + '\n');
process.stderr.write(`${dates.length} days of ${firstYear}–${lastYear}\n`);
