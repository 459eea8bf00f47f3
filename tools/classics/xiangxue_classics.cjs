#!/usr/bin/env node
// Builds content/KelBirth/Noter.xiangxue.rec: the eight physiognomy classics of the 相学 menu, each a
// short introduction of our own followed by the received public-domain text (whole where short, chosen
// complete chapters where long; where the only copies are garbled and no second edition can mend them,
// an excerpt of the passages that read cleanly, marked 节选 in the title).
//
// Where a public repository reachable by the project's fetch holds a machine-readable copy, the text is
// read from that snapshot at a pinned commit; otherwise it is a transcription kept beside this script in
// xiangxue/*.txt, whose header says where it was read and what was mended. Every text then passes
// through OpenCC (traditional to simplified, mainland forms) and a short list of errata, each of which
// must match exactly once so that a changed source cannot slip through unnoticed.
//
// Usage (needs the npm package opencc-js, installed anywhere NODE_PATH points to):
//   npm install --no-save --prefix /tmp/classics opencc-js@1.4.2
//   NODE_PATH=/tmp/classics/node_modules node tools/classics/xiangxue_classics.cjs \
//       MIRROR_GIT_DIR > content/KelBirth/Noter.xiangxue.rec
// MIRROR_GIT_DIR is a snapshot (bare git directory) of github.com/Theo-Messi/xx.theojs.cn holding
// the commit below.
'use strict';

const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');
const OpenCC = require('opencc-js');

const MIRROR_REPOSITORY = 'Theo-Messi/xx.theojs.cn';
const MIRROR_COMMIT = 'd8efa5918375c823600c1a14397f5bb5b6344741';
const TRANSCRIPTIONS = path.join(__dirname, 'xiangxue');
const INDENT = '　　';

const toSimplified = OpenCC.Converter({from: 't', to: 'cn'});

function fail(message) {
  process.stderr.write(`xiangxue_classics: ${message}\n`);
  process.exit(1);
}

let mirrorDir = null;
function mirrorFile(file) {
  try {
    return execFileSync('git', ['--git-dir', mirrorDir, 'show', `${MIRROR_COMMIT}:${file}`], {
      encoding: 'utf8',
      maxBuffer: 16 * 1024 * 1024,
    });
  } catch (error) {
    fail(`cannot read ${file} at ${MIRROR_COMMIT} from ${mirrorDir}`);
  }
}

// The snapshot's Markdown scatters blanks and ASCII punctuation inside sentences; Chinese prose has
// neither. A question mark closing a line there stands for a character the snapshot lost before a stop.
const FULL_WIDTH = {';': '；', ':': '：', ',': '，', '(': '（', ')': '）'};
function tidy(line) {
  return line.replace(/[ \u3000\t]+/g, '').replace(/\?$/, '。').replace(/[;:,()]/g, (c) => FULL_WIDTH[c]);
}

// Splits Markdown into its "## " sections: [{title, lines}], text before the first section dropped.
function sections(markdown) {
  const result = [];
  for (const raw of markdown.split('\n')) {
    const line = raw.trim();
    if (line.startsWith('## ')) {
      result.push({title: line.slice(3).trim(), lines: []});
    } else if (line && !line.startsWith('# ') && result.length) {
      result[result.length - 1].lines.push(tidy(line));
    }
  }
  return result;
}

function section(all, title, file) {
  const found = all.find((s) => s.title === title);
  if (!found) fail(`${file}: no section "${title}"`);
  return found;
}

// A block is a heading (unindented line) or a paragraph (indented); `breaks` lists the opening words of
// the sentences that start a new paragraph when a section's sentences are joined.
function joinedParagraphs(lines, breaks) {
  const paragraphs = [];
  let current = '';
  for (const line of lines) {
    if (current && breaks.some((opening) => line.startsWith(opening))) {
      paragraphs.push(current);
      current = '';
    }
    current += line;
  }
  if (current) paragraphs.push(current);
  return paragraphs.map((text) => ({paragraph: text}));
}

// Transcriptions: '#' lines are the source note, '## ' lines headings, other lines paragraphs.
function transcription(name) {
  const file = path.join(TRANSCRIPTIONS, name);
  const blocks = [];
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || (line.startsWith('#') && !line.startsWith('## '))) continue;
    blocks.push(line.startsWith('## ') ? {heading: line.slice(3).trim()} : {paragraph: line});
  }
  return blocks;
}

// Picks the lines of a commented text that belong to the classic it quotes: each pick names the line
// of the snapshot's file and the words that must stand in it, and only those words are kept.
function picked(file, picks) {
  const lines = mirrorFile(file).split('\n');
  return picks.map((pick) => {
    if (pick.heading) return {heading: pick.heading};
    const line = tidy(lines[pick.line - 1] || '');
    const bare = (text) => text.replace(/[，；：。、]/g, '');
    if (!bare(line).includes(bare(pick.text))) {
      fail(`${file}:${pick.line}: expected "${pick.text}", found "${line}"`);
    }
    return {paragraph: pick.text};
  });
}

const NUMERALS = ['一', '二', '三', '四', '五', '六', '七', '八', '九', '十'];

const CLASSICS = [
  {
    cid: '神曾国藩冰鉴',
    title: '冰鉴',
    intro: [
      '《冰鉴》是清代流传的一部相人之书，旧题曾国藩撰，一般认为是后人托名，借曾氏善于识人的名声刊行。书名取“以冰为镜”之意，全书分神骨、刚柔、容貌、情态、须眉、声音、气色七篇，不讲十二宫、流年一类的细目，而专论一个人的精神、骨相、性情与气度，被后人看作鉴别人才的读本。',
      '书中许多见解，如“一身精神，具乎两目”“乍见观人情态”，讲的是察人的眼光，而不只是吉凶断语。下面是全书七篇的原文，底本是网上通行的本子，其中的误字已用几种印本对校改正。今日流行本前面常冠有一段“邪正看眼鼻，真假看嘴唇”的口诀，那是另行流传的曾国藩相人诀，不属《冰鉴》本文，这里不录。书中的断语是旧时相术之见，读者宜作古籍来读。',
    ],
    source: `${MIRROR_REPOSITORY} content/相/冰鉴.md`,
    body() {
      const file = 'content/相/冰鉴.md';
      const all = sections(mirrorFile(file));
      const breaks = ['文人论神', '凡精神', '骨有九起', '骨有色', '五行有合法', '五行为外刚柔', '容贵', '貌有清',
        '目者面之渊', '有弱态', '前者恒态', '眉尚彩', '须有多寡', '声与音不同', '音者，声之余', '人以气为主',
        '科名中人', '色忌青'];
      const chapters = ['神骨', '刚柔', '容貌', '情态', '须眉', '声音', '气色'];
      return chapters.flatMap((name, index) => [
        {heading: `第${NUMERALS[index]}　${name}`},
        ...joinedParagraphs(section(all, name, file).lines, breaks),
      ]);
    },
    // Mended by collation with printed editions as public pages reprint them (content/README.md names
    // them): 唯石为镇, 动若水发, 别才而深思, 此贵征也, 杂路不在此格; the others are plain misprints of the copy.
    errata: [
      ['神之渭也', '神之谓也'],  // the snapshot's misprint
      ['唯百为镇', '唯石为镇'],
      ['动若木发', '动若水发'],
      ['别人而深思', '别才而深思'],
      ['出贵征也', '此贵征也'],
      ['杂路不在此路', '杂路不在此格'],
      ['故意底毁', '故意诋毁'],
      ['临老一付须', '临老一副须'],
      ['面部如命，气色如运。命固宜整齐', '面部如命，气色如运。大命固宜整齐'],
      ['霍膘骁', '霍嫖姚'],  // 霍去病, 嫖姚校尉
      ['短毙遮口', '短髭遮口'],
      ['预尾守地阁', '颓尾守地阁'],
    ],
  },
  {
    cid: '许负相法十六篇',
    title: '许负相法十六篇',
    intro: [
      '许负是汉初著名的女相士，《史记》载她相周亚夫“其后九岁而君饿死”，相薄姬当生天子，后来都被说中。《许负相法十六篇》托名许负，由明代黄省曾得古刻本后传录，黄氏在序中也承认其文“多后世增色”，但文字古朴，句式多为四言，与后世繁复的相书风格迥异。',
      '全书分相目、相鼻、相人中、相耳、相唇、相口、相齿、相舌、相胸、相腹、相手、相脚、相阴、相尿屎、相行、听声十六篇，篇幅短小，下面录其全文。原本文字有残缺处，凡能据他书校补的已经补正，无从校补的以“□”标出。篇中断语多为古人附会，今日读之，可见相术早期的面貌。',
    ],
    source: 'transcription xiangxue/xufu.txt',
    body: () => transcription('xufu.txt'),
    errata: [],
  },
  {
    cid: '达摩祖师相法秘诀',
    title: '达摩祖师相法秘诀',
    intro: [
      '达摩相法托名南朝来华的禅宗初祖菩提达摩，相传由麻衣道者得其五篇传授，世称“达摩五来相法”。其说以目为主，认为一身精神聚于两目，观人先观眼神，次及形质；语句极简，每法只有寥寥数字，有“一字一珠”之称。书中以“如来五神、五眼”说相，带有浓厚的佛家色彩，其来历已难考证，应是后人依托之作。',
      '达摩相法原书不传，其文字靠民国陈公笃《公笃相法》卷三逐条引录而保存下来。下面只录达摩原文，不录陈氏的注解：所选为第一章（相目之神七则、相目之形七则、全身与头面的测量分数、五来总诀）与第四章（目光三脱、神色三疑）全文；第二章“辅角天庭阔必荣”、第三章“两睛常斗”篇幅较长，且原文与注语交错难分，这里从略。',
    ],
    source: `${MIRROR_REPOSITORY} content/相/公笃相法/公笃相法(卷三).md`,
    body() {
      const file = 'content/相/公笃相法/公笃相法(卷三).md';
      return picked(file, [
        {heading: '第一章'},
        {heading: '第一法　相目之神'},
        {line: 311, text: '藏不晦'}, {line: 325, text: '安不愚'}, {line: 337, text: '发不露'},
        {line: 350, text: '清不枯'}, {line: 364, text: '和不弱'}, {line: 376, text: '怒不争'},
        {line: 385, text: '刚不孤'},
        {heading: '第二法　相目之形'},
        {line: 460, text: '秀而正'}, {line: 472, text: '细而长'}, {line: 483, text: '定而出'},
        {line: 496, text: '出而入'}, {line: 505, text: '上下不白'}, {line: 515, text: '视久不脱'},
        {line: 525, text: '遇变不耗'},
        {heading: '第三法　全身测量分数'},
        {line: 558, text: '头面七分，肢体三分。'},
        {heading: '第四法　头面测量分数'},
        {line: 583, text: '目五分，颧一分，鼻一分，额一分，颏一分，眉口齿耳共一分。'},
        {heading: '五来总诀'},
        {line: 635, text: '如来有动神，'},
        {line: 636, text: '有静神，'}, {line: 637, text: '有出神，'}, {line: 638, text: '有入神，'},
        {line: 639, text: '有穷神，'}, {line: 640, text: '五神足则见如来。'},
        {line: 641, text: '如来有法眼，'}, {line: 642, text: '有慧眼，'}, {line: 643, text: '有天眼，'},
        {line: 644, text: '有佛眼，'}, {line: 645, text: '有肉眼，'}, {line: 646, text: '五眼齐则见如来。'},
        {heading: '第四章'},
        {line: 1541, text: '目光有三脱：'},
        {line: 1542, text: '无忧者以浅深分病死，'},
        {line: 1543, text: '有病者以动定别存亡，'},
        {line: 1544, text: '遇事者以左右分善恶。'},
        {line: 1652, text: '神色有三疑：'},
        {line: 1653, text: '疑于暂则小病立至，'},
        {line: 1655, text: '疑于常则阴事不测，'},
        {line: 1657, text: '疑于身则死亡灾也。'},
      ]);
    },
    // The quoted lines are short; seven-fold rules read best one to a line, the verses as sentences.
    merge: [['如来有动神，', '五神足则见如来。'], ['如来有法眼，', '五眼齐则见如来。'], ['目光有三脱：', '遇事者以左右分善恶。'],
      ['神色有三疑：', '疑于身则死亡灾也。']],
    errata: [],
  },
  {
    cid: '神相铁关刀',
    title: '神相铁关刀（节选）',
    intro: [
      '《神相铁关刀》是清代的相书，题云谷山人撰。据其原序，作者在江右大安山华阳寺得异人传授此书，后游历四海，以“铁关刀”为名行相，书中自称出于陈希夷（陈抟）一系。全书四卷，文字通俗，好用堪舆家寻龙点穴的说法来讲相法，又把掌形与五行形局结合起来，在民间流传很广。',
      '此书流传的本子辗转抄刻，误字、脱字很多，又没有可以对校的善本，所以这里只是节选：从卷一的“观相格”“定形格诀”“五形五局”、卷三的“相颧秘诀”和卷四的“相有三不灵”中，录出文字通顺、可以确读的几段，凡有讹脱、读不通的句段一概从略，不作臆改。“观相格”以风水比相法，“定形格诀”主张以手掌定五行形局，“五形五局”分述掌形所带的五行，“相有三不灵”则是相家自己立下的规矩：哪些话不可对人明说。',
    ],
    source: `${MIRROR_REPOSITORY} content/相/神相铁关刀.md`,
    body() {
      const file = 'content/相/神相铁关刀.md';
      const all = sections(mirrorFile(file));
      // Each chapter runs from its title line to the title of the chapter after it.
      const chapter = (volume, name, next) => {
        const lines = section(all, volume, file).lines;
        const first = lines.indexOf(name);
        const end = lines.indexOf(next);
        if (first < 0 || end < first) fail(`${file}: ${volume} no longer holds ${name}`);
        return [{heading: name}, ...lines.slice(first + 1, end).map((line) => ({paragraph: line}))];
      };
      return [
        ...chapter('卷一', '观相格', '定形格诀'), ...chapter('卷一', '定形格诀', '五形五局'),
        ...chapter('卷一', '五形五局', '五行歌诀'), ...chapter('卷三', '相颧秘诀', '相颈秘诀'),
        ...chapter('卷四', '相有三不灵', '此书有四秘'),
      ];
    },
    errata: [
      ['包里不泄', '包裹不泄'],
    ],
    // Only what reads cleanly: the chapters' garbled paragraphs (陷矶, 井为薄露, 颐百, 凝油浊, 面赤微寒, 都面上
    // 臃肿 and the like) are left out rather than guessed at.
    excerpt: [
      {heading: '观相格', as: '观相格（节录）'}, {opening: '观相之法'}, {opening: '至如看眼看耳'},
      {heading: '定形格诀', as: '定形格诀（节录）'}, {opening: '云谷子曰'},
      {heading: '五形五局', as: '五形五局（节录）'}, {opening: '木形掌瘦'}, {opening: '如面红是带火，额高'},
      {opening: '金形掌圆厚'}, {opening: '如头圆、面微方'}, {opening: '水形掌肉浮胀'}, {opening: '如面浮胀'},
      {heading: '相颧秘诀', as: '相颧秘诀（节录）'}, {opening: '颧高则作事有权'},
      {heading: '相有三不灵'}, {opening: '无运者不可谓无'}, {opening: '凶暴者不可说明'}, {opening: '命将尽者不可直说'},
    ],
  },
  {
    cid: '鬼谷子神奇相法全书',
    title: '鬼谷子神奇相法全书',
    intro: [
      '《鬼谷子神奇相法全书》是明清坊间刊行的相书，托名战国时的鬼谷子王诩。其内容与《神相全编》卷首诸篇大体相同，开卷依次为吕洞宾“纯阳相法入门”、鬼谷子“相辨微芒”、郭林宗“相五德配五行”、唐举“相神气”、许负“相德器”五篇，每篇以七言诀句为纲，下引诸家之说，再以“秘诀云”作结。',
      '这里选录与书名相应的“鬼谷子相辨微芒第二”全篇。此篇不谈具体部位，而讲相法的根本：形由心生，不可拘泥成法，要能见于无形、听于无声，并以伯乐、九方皋相马为喻。其中“以貌观人，失之子羽”等语，正是历代相家自我告诫的名言。',
    ],
    source: 'transcription xiangxue/guiguzi.txt',
    body: () => transcription('guiguzi.txt'),
    errata: [],
  },
  {
    cid: '神相全编',
    title: '神相全编',
    intro: [
      '《神相全编》是集历代相法之大成的一部书，旧题宋陈抟秘传、明袁忠彻订正，汇集了麻衣、柳庄、许负、鬼谷子等诸家相说，从相说、十观、五官、三停、十二宫、流年部位到气色、手相、女相，无所不包，是后世面相之学最常引用的底本，卷帙浩繁。',
      '这里选录全书中最为人熟知的“十二宫相论”全章及其后的“十二宫总诀”。十二宫把面部分为命宫、财帛、兄弟、田宅、男女、奴仆、妻妾、疾厄、迁移、官禄、福德、相貌十二处，每宫先述其位置与形相，再附七言诗一首、论一段，末以父母宫作结。今日流行的“面相十二宫”之说，大都出自此章。',
    ],
    source: 'transcription xiangxue/shenxiang_quanbian.txt',
    body: () => transcription('shenxiang_quanbian.txt'),
    errata: [],
  },
  {
    cid: '何知章',
    title: '何知章',
    intro: [
      '“何知章”出自《滴天髓》六亲论。《滴天髓》旧题京图撰、刘基注，是八字命理的经典，清代任铁樵又有《滴天髓阐微》详加发挥。本章以八问八答的形式，说怎样从命局看出一个人的富、贵、贫、贱、吉、凶、寿、夭：财气流通则富，官星有情则贵，喜神相辅则吉，忌神交攻则凶，元神厚者寿，气浊神枯者夭。',
      '它本是论命之文，却因“何知其人……”的句式简练好记，为相家所乐道，相书中也多有仿作的“何知歌”，如《神相全编》引“何知为官多灾难，坐时眉攒口门常叹”之类。全章只有八句，下面录其全文。',
    ],
    source: 'transcription xiangxue/hezhi.txt',
    body: () => transcription('hezhi.txt'),
    errata: [],
  },
  {
    cid: '麻衣相法',
    title: '麻衣相法（节选）',
    intro: [
      '《麻衣相法》又称《麻衣神相》，相传为五代宋初麻衣道者所传，陈抟从其学相，后人辑其说为书。它是中国面相学流传最广的读本，十二宫、五官、三停、流年部位等说法，多经此书普及民间，后来的《神相全编》也以它为开卷。',
      '这里节选开卷的“相说”“十观”“五法”三篇。“相说”总论看相的次第；“十观”依次讲威仪、精神、清浊、头额、五岳三停、五官六府、腰背、手足、声音心田、形局五行十个方面；“五法”归结为择交在眼、问贵在眼、问富在鼻、问寿在神、求全在声五条。今天通行的本子出自一个机器识读的扫描本，误字很多，《神相全编》所收的同一篇也出自同源，找不到可以对校的善本，所以只录文字可以确读的段落：十观之中，第五观只录论三停的一段，第六至第八观（五官六府、腰背、手足）和第九观论心田、声音的两段从略，不作臆改。',
    ],
    source: `${MIRROR_REPOSITORY} content/相/麻衣神相.md`,
    body() {
      const file = 'content/相/麻衣神相.md';
      const all = sections(mirrorFile(file));
      const blocks = [{heading: '相说'}, ...joinedParagraphs(section(all, '相说', file).lines, [])];
      blocks.push({heading: '十观'});
      const ten = ['十观', '二看精神', '三取清浊', '四看头圆', '五看五岳三停', '六取五官六府', '七取腰圆背厚',
        '八取手足', '九取声音心田', '十观形局五行'];
      for (const name of ten) {
        const lines = section(all, name, file).lines.slice();
        blocks.push({heading: name === '十观' ? lines.shift() : name});
        blocks.push(...joinedParagraphs(lines, ['三停者', '六府者', '五行者', '声音宜响亮', '诀曰']));
      }
      blocks.push({heading: '五法'}, ...joinedParagraphs(section(all, '五法', file).lines, []));
      return blocks;
    },
    errata: [
      ['寿天', '寿夭'],
      ['万斟之舟', '万斛之舟'],  // a boat of ten thousand 斛; 斟 is misread
      ['不可忽诸', '不可忽诸。'],
      ['早岁钝貄', '早岁迍邅'],
      ['风眼', '凤眼'],
      ['截问盛囊', '截筒盛囊'],
      ['不粗个小', '不粗不小'],
      ['狗鼻、鱼、鹰嘴', '狗鼻、鲫鱼、鹰嘴'],
      ['三甲三壬，体肤细嫩可也', '胸坦腹坠，三甲三壬，体肤细嫩可也。'],
      ['阴鸳', '阴骘'],
      ['天贱之人，声出舌端', '夭贱之人，声出舌端'],
      ['话末尽', '话未尽'],
      ['俱天贱之人', '俱夭贱之人'],
      ['竞许富贵', '竟许富贵'],
      ['风形', '凤形'],
      ['黄鹏', '黄鹂'],
      ['土喜厚今色宜黄', '土喜厚兮色宜黄'],
      ['术有眼无神', '未有眼无神'],
      ['术有神不足', '未有神不足'],
    ],
    // Only what reads cleanly: the paragraphs with 木昏不惨, 此不湛也, 撰血, 宴鱼纫鱼, 益已害人, 纵焦枯烈 and the like
    // are left out rather than guessed at.
    excerpt: [
      {heading: '相说'}, {opening: '大凡观人之相貌'}, {heading: '十观'},
      {heading: '一取威仪'}, {opening: '如虎下山'}, {heading: '二看精神'}, {opening: '身如万斛之舟'},
      {heading: '三取清浊'}, {opening: '但人体厚者'}, {heading: '四看头圆'}, {opening: '但人头为一身之主'},
      {heading: '五看五岳三停', as: '五看五岳三停（节录）'}, {opening: '三停者'},
      {heading: '九取声音心田', as: '九取声音心田（节录）'}, {opening: '诀曰'},
      {heading: '十观形局五行'}, {opening: '形局者'}, {opening: '五行者'},
      {heading: '五法'}, {opening: '择交在眼'},
    ],
  },
];

// Keeps of a classic only the headings and paragraphs its excerpt names, in the text's order; each
// selector must match exactly one block, so that a changed source cannot slip through unnoticed.
function excerpted(blocks, selectors, cid) {
  const chosen = new Map();
  for (const selector of selectors) {
    const matches = blocks.filter((block) => (selector.heading
      ? block.heading === selector.heading
      : block.paragraph && block.paragraph.startsWith(selector.opening)));
    if (matches.length !== 1) fail(`${cid}: excerpt "${selector.heading || selector.opening}" matches ${matches.length} blocks`);
    chosen.set(matches[0], selector.as ? {heading: selector.as} : matches[0]);
  }
  return blocks.filter((block) => chosen.has(block)).map((block) => chosen.get(block));
}

// Applies each erratum to the whole text once; an erratum that no longer matches stops the build.
function applyErrata(blocks, errata, cid) {
  let text = JSON.stringify(blocks);
  for (const [wrong, right] of errata) {
    const count = text.split(wrong).length - 1;
    if (count !== 1) fail(`${cid}: erratum "${wrong}" matches ${count} times`);
    text = text.replace(wrong, right);
  }
  return JSON.parse(text);
}

function mergeLines(blocks, merges) {
  const result = [];
  let open = null;
  for (const block of blocks) {
    if (open) {
      open.paragraph += block.paragraph;
      if (block.paragraph === open.last) open = null;
      continue;
    }
    const merge = block.paragraph && merges.find(([first]) => first === block.paragraph);
    const copy = {...block};
    result.push(copy);
    if (merge) open = Object.assign(copy, {last: merge[1]});
  }
  return result.map(({last, ...block}) => block);
}

function recordLines(classic) {
  let blocks = mergeLines(classic.body(), classic.merge || []);
  blocks = applyErrata(blocks, classic.errata, classic.cid);
  if (classic.excerpt) blocks = excerpted(blocks, classic.excerpt, classic.cid);
  const lines = classic.intro.map((text) => INDENT + text);
  lines.push('');
  for (const block of blocks) {
    lines.push(block.heading ? toSimplified(block.heading) : INDENT + toSimplified(block.paragraph));
  }
  for (const line of lines) {
    if (/[A-Za-z]/.test(line)) fail(`${classic.cid}: Latin letters left in "${line}"`);
  }
  return lines;
}

function main() {
  mirrorDir = process.argv[2];
  if (!mirrorDir) fail('usage: xiangxue_classics.cjs MIRROR_GIT_DIR');
  const out = [
    '# The physiognomy classics of the 相学 menu, keyed by caption: an introduction of our own, then the',
    '# received public-domain text. Generated by tools/classics/xiangxue_classics.cjs; edit that script',
    '# or its transcriptions, not this file. Sources:',
  ];
  for (const classic of CLASSICS) {
    const where = classic.source.startsWith('transcription') ? classic.source : `${classic.source} @ ${MIRROR_COMMIT}`;
    out.push(`#   ${classic.cid}: ${where}`);
  }
  for (const classic of CLASSICS) {
    const [first, ...rest] = recordLines(classic);
    out.push('', `Cid: ${classic.cid}`, `Tite: ${classic.title}`, `content: ${first}`);
    for (const line of rest) out.push(line ? `+ ${line}` : '+');
  }
  process.stdout.write(out.join('\n') + '\n');
}

main();
