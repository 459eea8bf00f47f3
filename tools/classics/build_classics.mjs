// Builds content/KelBirth/Noter.classics.rec: the classics of the article library that public
// machine-readable copies hold, converted to simplified characters.
//
//   b5    孝经            Kanripo KR1f0001 (github.com/kanripo/KR1f0001, base edition "tls",
//                         the 今文 text in eighteen chapters)
//   b6    孝悌歌          邵雍's ten 训世孝弟诗 as npm chinese-poetry has them (全宋诗,
//                         dist/quantangshi/poet.song.22000.json)
//   b8    亲恩歌          the transcription zaoming/qinen.txt (its header names the copies read)
//   b10   闺训千字文      the transcription zaoming/guixun.txt (its header names the copies read and
//                         collated): 吴兆桂's preface, the opening forty-two lines and the closing
//                         eight, with an introduction of our own; no complete copy could be read, so
//                         the record is an excerpt
//   b11   孔子与小儿论    the almanac text 小儿论 as github.com/yawnoc/yawnoc.github.io holds it
//                         (lit/little-child.cmd), punctuated by zaoming/xiaoerlun.txt, whose
//                         characters must be exactly the copy's
//   b12   朱子治家格言    npm chinese-poetry, dist/mengxue/zhuzijiaxun.json
//   ZY001 周易全书        Kanripo KR1a0001 (github.com/kanripo/KR1a0001, base edition "tls"):
//                         of each hexagram the judgment and the line texts (with 用九 and 用六),
//                         the commentaries left out
//
// Usage (from this folder, with the two Kanripo repositories and yawnoc.github.io cloned somewhere):
//   npm install
//   node build_classics.mjs KR1f0001-git-dir KR1a0001-git-dir yawnoc-git-dir \
//       > ../../content/KelBirth/Noter.classics.rec
// The git directories are read at HEAD; the banner of the output records the commits.

import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import * as OpenCC from 'opencc-js';

const require = createRequire(import.meta.url);
const toSimplified = OpenCC.Converter({ from: 't', to: 'cn' });

// Characters the converter would get wrong in these texts: 乾 the hexagram is never 干 (乾 meaning
// dry is 干, as in 噬嗑's 噬乾胏 and 噬乾肉), and the hexagram 遯 is written 遁 in simplified editions.
// A few rare characters have simplified forms that GBK, the program's text encoding, cannot
// store; they keep the traditional forms that simplified editions print: 㧑 撝 (谦 六四 撝谦),
// 𬙊 纆 (坎 上六 徽纆), 𦈡 繻 (既济 六四 繻有衣袽; 繘 of 井 is left alone by the converter), 𫗧 餗
// (鼎 九四 覆公餗).
const outsideGbk = new Map([['㧑', '撝'], ['𬙊', '纆'], ['𦈡', '繻'], ['𫗧', '餗']]);

function simplify(text) {
  const kept = text.replaceAll('噬乾', '噬干').replaceAll('乾', '\u0001');
  let simplified = toSimplified(kept).replaceAll('\u0001', '乾').replaceAll('遯', '遁');
  for (const [form, kept] of outsideGbk) simplified = simplified.replaceAll(form, kept);
  return simplified;
}

// Mends to a source, each of which must match exactly once, so that a changed source cannot slip
// through unnoticed.
function mended(text, errata, what) {
  for (const [wrong, right] of errata) {
    const count = text.split(wrong).length - 1;
    if (count !== 1) throw new Error(`${what}: erratum ${wrong} matches ${count} times`);
    text = text.replace(wrong, right);
  }
  return text;
}

// Every character GBK can store: ASCII and the decoded double-byte codes.
const gbkCharacters = (() => {
  const decoder = new TextDecoder('gbk');
  const characters = new Set();
  for (let lead = 0x81; lead <= 0xfe; ++lead) {
    for (let trail = 0x40; trail <= 0xfe; ++trail) {
      if (trail !== 0x7f) characters.add(decoder.decode(new Uint8Array([lead, trail])));
    }
  }
  return characters;
})();

function gitFile(gitDir, path) {
  return execFileSync('git', ['--git-dir', gitDir, 'show', `HEAD:${path}`], { encoding: 'utf8' });
}

function gitHead(gitDir) {
  return execFileSync('git', ['--git-dir', gitDir, 'rev-parse', 'HEAD'], { encoding: 'utf8' }).trim();
}

// A Kanripo text file as blocks of joined lines: comments, page markers and line marks gone.
function kanripoBlocks(text) {
  const blocks = [];
  let current = [];
  for (const raw of text.split('\n')) {
    const line = raw.replace(/<pb:[^>]*>/g, '').replaceAll('¶', '').trim();
    if (raw.startsWith('#')) continue;
    if (line === '') {
      if (current.length) blocks.push(current.join(''));
      current = [];
      continue;
    }
    current.push(line);
  }
  if (current.length) blocks.push(current.join(''));
  return blocks;
}

// ---- 孝经 -----------------------------------------------------------------------------------

const chapterNumbers = ['一', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二',
  '十三', '十四', '十五', '十六', '十七', '十八'];

// The edition's marks where modern punctuation reads otherwise: a pause comma between subject and
// predicate (夫孝，德之本也) or inside a compound (爱敬, 卿大夫), full stops between the lines of a
// quoted ode; 懽 is written 欢 as simplified editions print it.
const xiaojingErrata = [
  ['夫孝、德之本也', '夫孝，德之本也'], ['无念尔祖。聿修厥德。', '无念尔祖，聿修厥德。'],
  ['爱、敬尽于事亲', '爱敬尽于事亲'], ['盖卿、大夫之孝也', '盖卿大夫之孝也'], ['夫孝、天之经也', '夫孝，天之经也'],
  ['礼者、敬而已矣', '礼者，敬而已矣'], ['自西自东。自南自北。无思不服。', '自西自东，自南自北，无思不服。'],
];

function xiaojing(gitDir) {
  const chapters = [];
  for (let number = 1; number <= 18; ++number) {
    const file = `KR1f0001_${String(number).padStart(3, '0')}.txt`;
    const blocks = kanripoBlocks(gitFile(gitDir, file));
    const heading = blocks.find((block) => block.startsWith('**'));
    const title = heading.match(/《(.+)》/)[1];
    // The passages of a chapter follow one another; a quotation that the source closes at the
    // end of one passage and opens again at the next is one quotation.
    let body = blocks.filter((block) => !block.startsWith('**')).join('\u0002')
      .replace(/」\u0002「/g, '').replaceAll('\u0002', '');
    // The edition marks the change of speaker in 谏诤章 by quotation marks alone; the received
    // text names him.
    body = body.replace('可謂孝乎？」「是何言與', '可謂孝乎？」子曰：「是何言與');
    chapters.push(`${simplify(title)}第${chapterNumbers[number - 1]}`);
    chapters.push('　　' + quotes(simplify(body)));
  }
  if (chapters.length !== 36) throw new Error('孝经: expected eighteen chapters');
  return mended(chapters.join('\n').replaceAll('懽', '欢'), xiaojingErrata, '孝经').split('\n');
}

function quotes(text) {
  return text.replaceAll('「', '“').replaceAll('」', '”').replaceAll('『', '‘').replaceAll('』', '’');
}

// ---- 孝悌歌 -----------------------------------------------------------------------------------

// The 善书 print 邵雍's ten 训世孝弟诗, each opening and closing on 子孝亲兮弟敬哥, as the 孝悌歌;
// the eleventh poem 全宋诗 files under that title (每日清晨一炷香) is not part of the song.
const poemNumbers = ['一', '二', '三', '四', '五', '六', '七', '八', '九', '一○'];
// Variant forms the converter leaves, written as simplified editions print them (无柰 is 无奈).
const poemVariants = new Map([['婣', '姻'], ['妬', '妒'], ['箎', '篪'], ['柰', '奈']]);

function xiaotiGe() {
  const path = require.resolve('chinese-poetry/dist/quantangshi/poet.song.22000.json');
  const poems = JSON.parse(readFileSync(path, 'utf8'))
    .filter((poem) => poem.author === '邵雍' && poem.title.startsWith('訓世孝弟詩')
      && poem.paragraphs[0].startsWith('子孝親兮'));
  if (poems.length !== 10) throw new Error(`孝悌歌: ${poems.length} poems instead of ten`);
  const lines = [];
  poems.forEach((poem, index) => {
    if (!poem.title.endsWith(`其${poemNumbers[index]}`)) throw new Error(`孝悌歌: ${poem.title} out of order`);
    if (poem.paragraphs.length !== 4 || !poem.paragraphs.every((line) => /^[^，。]{7}，[^，。]{7}。$/.test(line)))
      throw new Error(`孝悌歌: ${poem.title} is not four couplets of seven-character lines`);
    lines.push(`其${chineseNumber(index + 1)}`);
    for (const couplet of poem.paragraphs) {
      let text = simplify(couplet);
      for (const [variant, standard] of poemVariants) text = text.replaceAll(variant, standard);
      lines.push('　　' + text);
    }
  });
  return lines;
}

// ---- 亲恩歌 and 孔子与小儿论 -----------------------------------------------------------------------

// A transcription beside this script: its text lines, comments and blank lines left out.
function transcription(name) {
  const file = fileURLToPath(new URL(`zaoming/${name}`, import.meta.url));
  return readFileSync(file, 'utf8').split('\n').map((line) => line.trim())
    .filter((line) => line !== '' && !line.startsWith('#'));
}

function qinEnGe() {
  const quatrains = transcription('qinen.txt');
  if (quatrains.length !== 18) throw new Error('亲恩歌: expected eighteen quatrains');
  return quatrains.map((quatrain) => '　　' + simplify(quatrain));
}

// The 小儿论 of the almanac as the web page's source holds it: in its parallel text (between the two
// "@@@@" lines) every entry opens with "<<" and gives the Chinese up to "\\", the translation after.
function almanacXiaoerLun(gitDir) {
  const lines = gitFile(gitDir, 'lit/little-child.cmd').split('\n');
  const start = lines.indexOf('@@@@');
  const end = lines.lastIndexOf('@@@@');
  if (start < 0 || end <= start) throw new Error('小儿论: no parallel text in the source');
  const entries = [];
  let entry = null;
  for (const line of lines.slice(start + 1, end)) {
    if (line === '<<') entry = [];
    else if (line === '\\\\' && entry) {
      entries.push(entry.join(''));
      entry = null;
    } else if (entry) {
      // Continuation backslashes, line breaks of the closing verse and its layout lines go.
      const text = line.trim().replace(/\\$/, '').replace(/<br>$/, '').trim();
      if (text !== '' && !text.startsWith('||')) entry.push(text);
    }
  }
  if (entries.shift() !== '《小兒論》') throw new Error('小儿论: the text does not open with its title');
  return entries.join('');
}

// Only the marks are ours: the transcription must hold the copy's characters, in order.
const ideographs = (text) => [...text].filter((character) => /\p{Script=Han}/u.test(character)).join('');
const almanacVariants = new Map([['凢', '凡'], ['塡', '填'], ['牗', '牖']]);

function xiaoerLun(gitDir) {
  let words = simplify(almanacXiaoerLun(gitDir));
  for (const [variant, standard] of almanacVariants) words = words.replaceAll(variant, standard);
  words = ideographs(words);
  const paragraphs = transcription('xiaoerlun.txt');
  const ours = ideographs(paragraphs.join(''));
  if (ours !== words) {
    let at = 0;
    while (ours[at] === words[at]) ++at;
    throw new Error(`小儿论: the transcription leaves the copy at ${words.slice(at - 8, at + 8)} / ${ours.slice(at - 8, at + 8)}`);
  }
  return paragraphs.map((paragraph) => '　　' + paragraph);
}

// ---- 闺训千字文 -----------------------------------------------------------------------------

// Our introduction: what the primer is, that its teaching is the old 礼教 and is given as history, and
// why only its preface and opening lines follow.
const guixunIntro = [
  '《闺训千字文》又名《女千字文》，是清代流行的一种女子启蒙读本，作者已不可考。它仿照《千字文》四字一句的体例，从孝顺父母、言谈举止、针线家务，讲到侍奉公婆、夫妻相处、教养子女、待客持家，传世的有光绪丁亥（1887年）赵国华作序的刻本，又有光绪戊申（1908年）大兴吴兆桂作序的重刻本。',
  '书中所教是旧时礼教对女子的要求：三从四德、男外女内，乃至劝寡妇以身殉夫，都是那个时代的观念，今天只宜当作了解旧日家庭教育和妇女处境的史料来读，不可当作做人的准则。此书的全文，我们在能够查阅的公开文本中没有找到完整可靠的一本，所以这里是节选：录吴兆桂的序、正文开头的四十二句和结尾的八句，其中序和前二十四句都用两三种传本对校过，其余各句只见于一种传本；中间的部分从略。',
];

// The transcription's lines, headings ("## ") apart from paragraphs; its words are simplified already.
function guixun() {
  const file = fileURLToPath(new URL('zaoming/guixun.txt', import.meta.url));
  const lines = readFileSync(file, 'utf8').split('\n').map((line) => line.trim());
  const body = [];
  const verses = [];
  let inText = false;
  for (const line of lines) {
    if (line.startsWith('## ')) {
      body.push(line.slice(3));
      inText = line.startsWith('## 正文');
    } else if (line !== '' && !line.startsWith('#')) {
      body.push('　　' + line);
      if (inText) verses.push(...line.split(/[，；。]/).filter(Boolean));
    }
  }
  if (verses.length !== 50 || verses.some((verse) => verse.length !== 4))
    throw new Error('闺训千字文: expected fifty lines of four characters');
  return [...guixunIntro.map((paragraph) => '　　' + paragraph), '', ...body];
}

// ---- 朱子治家格言 -----------------------------------------------------------------------------

// The copy writes 需 for 须 twice; the received text, and the other copies collated, have 须.
const zhuziErrata = [['需分多润寡', '须分多润寡'], ['需平心暗想', '须平心暗想']];

function zhuziJiaxun() {
  const path = require.resolve('chinese-poetry/dist/mengxue/zhuzijiaxun.json');
  const source = JSON.parse(readFileSync(path, 'utf8'));
  const lines = [];
  let pending = '';
  for (const paragraph of source.paragraphs) {
    // The source breaks each couplet after its semicolon; a line of the article holds both.
    pending += paragraph;
    if (!paragraph.endsWith('；')) {
      lines.push('　　' + simplify(pending));
      pending = '';
    }
  }
  if (pending) throw new Error('朱子家训: a couplet is left open');
  return mended(lines.join('\n'), zhuziErrata, '朱子治家格言').split('\n');
}

// ---- 周易 -----------------------------------------------------------------------------------

// The hexagrams in the received order with their full names, and their names as the Kanripo
// headings write them.
const hexagrams = [
  ['乾', '乾为天', '乾'], ['坤', '坤为地', '坤'], ['屯', '水雷屯', '屯'], ['蒙', '山水蒙', '蒙'],
  ['需', '水天需', '需'], ['讼', '天水讼', '訟'], ['师', '地水师', '師'], ['比', '水地比', '比'],
  ['小畜', '风天小畜', '小畜'], ['履', '天泽履', '履'], ['泰', '地天泰', '泰'], ['否', '天地否', '否'],
  ['同人', '天火同人', '同人'], ['大有', '火天大有', '大有'], ['谦', '地山谦', '謙'],
  ['豫', '雷地豫', '豫'], ['随', '泽雷随', '隨'], ['蛊', '山风蛊', '蠱'], ['临', '地泽临', '臨'],
  ['观', '风地观', '觀'], ['噬嗑', '火雷噬嗑', '噬嗑'], ['贲', '山火贲', '賁'],
  ['剥', '山地剥', '剝'], ['复', '地雷复', '復'], ['无妄', '天雷无妄', '无妄'],
  ['大畜', '山天大畜', '大畜'], ['颐', '山雷颐', '頤'], ['大过', '泽风大过', '大過'],
  ['坎', '坎为水', '習坎'], ['离', '离为火', '離'], ['咸', '泽山咸', '咸'], ['恒', '雷风恒', '恆'],
  ['遁', '天山遁', '遯'], ['大壮', '雷天大壮', '大壯'], ['晋', '火地晋', '晉'],
  ['明夷', '地火明夷', '明夷'], ['家人', '风火家人', '家人'], ['睽', '火泽睽', '睽'],
  ['蹇', '水山蹇', '蹇'], ['解', '雷水解', '解'], ['损', '山泽损', '損'], ['益', '风雷益', '益'],
  ['夬', '泽天夬', '夬'], ['姤', '天风姤', '姤'], ['萃', '泽地萃', '萃'], ['升', '地风升', '升'],
  ['困', '泽水困', '困'], ['井', '水风井', '井'], ['革', '泽火革', '革'], ['鼎', '火风鼎', '鼎'],
  ['震', '震为雷', '震'], ['艮', '艮为山', '艮'], ['渐', '风山渐', '漸'], ['归妹', '雷泽归妹', '歸妹'],
  ['丰', '雷火丰', '豐'], ['旅', '火山旅', '旅'], ['巽', '巽为风', '巽'], ['兑', '兑为泽', '兌'],
  ['涣', '风水涣', '渙'], ['节', '水泽节', '節'], ['中孚', '风泽中孚', '中孚'],
  ['小过', '雷山小过', '小過'], ['既济', '水火既济', '既濟'], ['未济', '火水未济', '未濟'],
];

const numerals = ['', '一', '二', '三', '四', '五', '六', '七', '八', '九'];
function chineseNumber(n) {
  if (n < 10) return numerals[n];
  const tens = Math.floor(n / 10);
  return (tens > 1 ? numerals[tens] : '') + '十' + numerals[n % 10];
}

const lineName = /^(初[六九]|[六九][二三四五]|上[六九]|用[六九])(?!曰)[：、，]?/;

// The line texts keep the source's words; its marks are made uniform: the line's name is
// followed by a colon, a pause comma inside a judgment or line text becomes a comma, and the
// quotation marks the edition puts around words that echo the judgment are dropped.
function cleanClassicPunctuation(text) {
  return text.replaceAll('、', '，').replace(/[「」『』]/g, '');
}

// Mends to the edition, collated with the received text (the 通行本 as the Daizhige corpus's 易藏/易经/
// 周易.txt holds it): two of its pause commas split a phrase (鞶带 the leather belt of 讼 上九; 维心亨,
// which 彖 quotes whole), two characters are misread (大畜 初九 利已, 坎 九五 祗既平), and three
// variant forms are written as simplified editions print them (闚 窥, 蔾 藜).
const zhouyiErrata = [
  ['之鞶，带', '之鞶带'], ['维心，亨', '维心亨'], ['有厉，利己', '有厉，利已'], ['衹既平', '祗既平'],
  ['闚观', '窥观'], ['闚其户', '窥其户'], ['蒺蔾', '蒺藜'],
];

function zhouyi(gitDir) {
  const out = [];
  hexagrams.forEach(([name, fullName, sourceName], index) => {
    const number = index + 1;
    if (number === 1) out.push('《周易》上经');
    if (number === 31) out.push('', '《周易》下经');
    const file = `KR1a0001_${String(number).padStart(3, '0')}.txt`;
    const blocks = kanripoBlocks(gitFile(gitDir, file));
    const heading = blocks.find((block) => block.startsWith('**'));
    if (!heading.includes(`《${sourceName}第`)) throw new Error(`${file}: not ${sourceName}`);
    const judgment = blocks.find((block) => block.startsWith(`《${sourceName}》`));
    if (!judgment) throw new Error(`${file}: no judgment`);
    const lines = blocks.filter((block) => lineName.test(block));
    const expected = number <= 2 ? 7 : 6;
    if (lines.length !== expected) throw new Error(`${file}: ${lines.length} line texts`);

    out.push('', `第${chineseNumber(number)}卦　${fullName}`);
    const judgmentText = judgment.slice(sourceName.length + 2).replace(/^[：、，]/, '');
    // The judgment opens with the name the text itself gives: 坎's reads 习坎.
    out.push(`${simplify(sourceName)}：` + cleanClassicPunctuation(simplify(judgmentText)));
    for (const line of lines) {
      const [, label] = line.match(lineName);
      const text = line.replace(lineName, '');
      out.push(`${simplify(label)}：` + cleanClassicPunctuation(simplify(text)));
    }
  });
  return mended(out.join('\n'), zhouyiErrata, '周易').split('\n');
}

// ---- output ---------------------------------------------------------------------------------

function record(code, title, lines) {
  for (const line of lines) {
    if (/[「」『』<>#¶]/.test(line)) throw new Error(`${code}: a mark of the source is left: ${line}`);
    for (const character of line) {
      if (character > '\u007f' && !gbkCharacters.has(character))
        throw new Error(`${code}: GBK cannot store ${character} in ${line}`);
    }
  }
  const [first, ...rest] = lines;
  return [`Cid: ${code}`, `Tite: ${title}`, `content: ${first}`,
    ...rest.map((line) => (line === '' ? '+' : `+ ${line}`)), ''].join('\n');
}

const [xiaojingDir, zhouyiDir, almanacDir] = process.argv.slice(2);
if (!xiaojingDir || !zhouyiDir || !almanacDir) {
  console.error('usage: node build_classics.mjs KR1f0001-git-dir KR1a0001-git-dir yawnoc-git-dir');
  process.exit(2);
}
const installedVersion = (name) =>
  JSON.parse(readFileSync(new URL(`node_modules/${name}/package.json`, import.meta.url), 'utf8')).version;
const poetryVersion = installedVersion('chinese-poetry');
const openccVersion = installedVersion('opencc-js');

process.stdout.write([
  '# Generated by tools/classics/build_classics.mjs; do not edit by hand, run the tool again.',
  '# Sources (public-domain texts, converted to simplified characters with opencc-js ' + openccVersion + '):',
  `#   b5 孝经: Kanripo KR1f0001 at commit ${gitHead(xiaojingDir)}`,
  `#   b6 孝悌歌: npm chinese-poetry ${poetryVersion}, dist/quantangshi/poet.song.22000.json (邵雍 训世孝弟诗)`,
  '#   b8 亲恩歌: transcription tools/classics/zaoming/qinen.txt',
  '#   b10 闺训千字文: transcription tools/classics/zaoming/guixun.txt (an excerpt)',
  `#   b11 孔子与小儿论: yawnoc/yawnoc.github.io at commit ${gitHead(almanacDir)}, lit/little-child.cmd,`,
  '#       punctuated by tools/classics/zaoming/xiaoerlun.txt',
  `#   b12 朱子治家格言: npm chinese-poetry ${poetryVersion}, dist/mengxue/zhuzijiaxun.json`,
  `#   ZY001 周易全书: Kanripo KR1a0001 at commit ${gitHead(zhouyiDir)}`,
  '',
  record('b5', '孝经', xiaojing(xiaojingDir)),
  record('b6', '孝悌歌', xiaotiGe()),
  record('b8', '亲恩歌', qinEnGe()),
  record('b10', '闺训千字文（节选）', guixun()),
  record('b11', '孔子与小儿论', xiaoerLun(almanacDir)),
  record('b12', '朱子治家格言', zhuziJiaxun()),
  record('ZY001', '周易全书', zhouyi(zhouyiDir)),
].join('\n'));

// ---- the hexagram table (KelBirth zhouyi) -------------------------------------------------------

// With a fourth argument, the texts of ZY001 are also written as a table, one record per
// hexagram, for the divination charts: the lines of the article itself, so that the two never
// part.
//   node build_classics.mjs KR1f0001 KR1a0001 yawnoc ../../content/KelBirth/zhouyi.rec \
//       > ../../content/KelBirth/Noter.classics.rec
import { writeFileSync } from 'node:fs';

function hexagramTable(gitDir) {
  const article = zhouyi(gitDir);
  return hexagrams.map(([name, fullName], index) => {
    const number = index + 1;
    const at = article.indexOf(`第${chineseNumber(number)}卦　${fullName}`);
    const texts = [];
    for (let i = at + 1; at >= 0 && i < article.length && article[i] !== ''; ++i) texts.push(article[i]);
    if (texts.length !== (number <= 2 ? 8 : 7)) throw new Error(`zhouyi ${number}: ${texts.length} texts`);
    const fields = [['num', String(number)], ['gua', name], ['title', fullName], ['guaci', texts[0]],
      ...texts.slice(1, 7).map((line, i) => [`yao${i + 1}`, line]), ['yong', texts[7] ?? '']];
    return fields.map(([field, value]) => (value === '' ? `${field}:` : `${field}: ${value}`)).join('\n');
  });
}

const hexagramTablePath = process.argv[5];
if (hexagramTablePath) {
  writeFileSync(hexagramTablePath, [
    '# Generated by tools/classics/build_classics.mjs; do not edit by hand, run the tool again.',
    `# The sixty-four hexagrams of ZY001 周易全书 (Kanripo KR1a0001 at commit ${gitHead(zhouyiDir)},`,
    `# converted with opencc-js ${openccVersion}): num the received number, gua the name, title the`,
    '# full name, guaci the judgment, yao1 to yao6 the line texts from the bottom, yong 用九 or 用六,',
    '# each as the article gives it, with the name or label it opens with.',
    '',
    hexagramTable(zhouyiDir).join('\n\n'),
    '',
  ].join('\n'));
}
