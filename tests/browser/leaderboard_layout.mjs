// The live leaderboard of a full field in headless chromium: on "/" every
// table's key cells (place, name, result) within the screen at each width
// from a small phone to a laptop; "/" printed on A4 and Letter with every
// row whole; /tv at 1920x1080 and 1280x720 paging through every row of every
// report, in type that reads across a room. Prints, for each table, the
// widths at which a key cell is out of view, and for the TV the pages shown.
//
// node leaderboard_layout.mjs CHROMIUM WORKDIR URL

import path from 'node:path';
import { launchChromium } from './chromium.mjs';
import { Widths, keyCellProblems, printedCopies, tableRows } from './layout.mjs';

const [chromium, workDir, url] = process.argv.slice(2);

const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

// The TV's turn, in seconds: the check turns the pages itself, by calling
// the page's own timer at once instead of waiting for it.
const Every = 7;

// One screen of /tv: the report shown, its page mark, and the rows wholly on
// the screen.
function tvState() {
  const shown = [...document.querySelectorAll('.flight.shown')];
  const slide = shown[0];
  const screenRows = slide ? [...slide.querySelectorAll('tbody tr')].filter((tr) => {
    const r = tr.getBoundingClientRect();
    return r.height > 0 && r.top >= 0 && r.bottom <= window.innerHeight + 0.5;
  }) : [];
  const cell = slide?.querySelector('tbody td');
  return {
    shownCount: shown.length,
    key: slide ? `${slide.dataset.kind}/${slide.dataset.flight}` : null,
    mark: slide?.querySelector('.page')?.textContent ?? '',
    rows: screenRows.map((tr) => [...tr.cells].map((c) => c.textContent).join(' | ')),
    allRows: slide ? [...slide.querySelectorAll('tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent).join(' | ')) : [],
    typeSize: cell ? parseFloat(getComputedStyle(cell).fontSize) : null,
    fits: slide ? slide.scrollWidth <= slide.clientWidth : true,
    holesShown: slide ? [...slide.querySelectorAll('th')].some((th) => /^(Hole )?([1-9]|1[0-8])$/.test(th.textContent) && th.getBoundingClientRect().width > 0) : false,
  };
}

async function checkTv(width, height) {
  const tv = await browser.newPage();
  tv.on('pageerror', (e) => failures.push(`tv page script: ${e}`));
  await tv.evaluateOnNewDocument((every) => {
    const setInterval = window.setInterval;
    window.tvTurns = [];
    window.setInterval = (f, ms, ...rest) => {
      if (ms === every * 1000) { window.tvTurns.push(f); return 0; }
      return setInterval(f, ms, ...rest);
    };
  }, Every);
  await tv.setViewport({ width, height });
  await tv.goto(new URL(`tv?every=${Every}`, url).href, { waitUntil: 'load', timeout: 15000 });
  const slides = new Map();  // key -> { pages: [marks], seen: Set, all: [...] }
  const order = [];
  const minType = 20 * height / 1080;
  for (let turn = 0; turn < 400; ++turn) {
    const s = await tv.evaluate(tvState);
    const where = `/tv ${width}x${height} ${s.key} ${s.mark || 'one page'}`;
    check(s.shownCount === 1, `${where}: ${s.shownCount} reports at once`);
    if (s.key === null) break;
    // Back at the first report, coming from another: every report was shown.
    if (order.length > 1 && s.key === order[0] && order[order.length - 1] !== s.key) break;
    if (order[order.length - 1] !== s.key) {
      check(!slides.has(s.key), `${where}: shown again before every other report`);
      order.push(s.key);
      slides.set(s.key, { marks: [], seen: new Set(), all: s.allRows });
    }
    const slide = slides.get(s.key);
    slide.marks.push(s.mark);
    s.rows.forEach((r) => slide.seen.add(r));
    if (s.typeSize !== null) check(s.typeSize >= minType, `${where}: type is ${s.typeSize} px`);
    check(s.fits, `${where}: wider than the screen`);
    check(!s.holesShown, `${where}: hole columns shown`);
    const turned = await tv.evaluate(() => window.tvTurns.length === 1 && (window.tvTurns[0](), true));
    check(turned, `/tv ${width}x${height}: no single page timer`);
    if (!turned) break;
  }
  await tv.screenshot({ path: path.join(workDir, `tv-${width}x${height}.png`) });
  await tv.close();
  const summary = [];
  for (const [key, slide] of slides) {
    const n = slide.marks.length;
    const wanted = n === 1 ? [''] : slide.marks.map((_, i) => `page ${i + 1} of ${n}`);
    check(JSON.stringify(slide.marks) === JSON.stringify(wanted),
          `/tv ${width}x${height} ${key}: pages marked ${JSON.stringify(slide.marks)}`);
    const unseen = slide.all.filter((r) => !slide.seen.has(r));
    check(unseen.length === 0, `/tv ${width}x${height} ${key}: ${unseen.length} of ${slide.all.length} rows never on screen, ` +
          `as ${unseen.slice(0, 3).join('; ')}`);
    summary.push(`${key} ${slide.all.length} rows on ${n} page${n === 1 ? '' : 's'}`);
  }
  console.log(`/tv ${width}x${height}: ${summary.join(', ')}`);
  return slides;
}

const browser = await launchChromium(chromium, workDir);
try {
  // ---- "/" at each width ----
  const page = await browser.newPage();
  page.on('pageerror', (e) => failures.push(`page script: ${e}`));
  await page.goto(url, { waitUntil: 'load', timeout: 15000 });
  const labels = await page.evaluate(() => [...document.querySelectorAll('.flight')]
    .filter((f) => f.querySelector('table')).map((f) => `${f.dataset.kind}/${f.dataset.flight}`));
  check(labels.length > 0, 'no tables on the leaderboard');
  const outsideAt = new Map(labels.map((l) => [l, []]));
  for (const width of Widths) {
    await page.setViewport({ width, height: 844, deviceScaleFactor: 1, isMobile: width < 600 });
    for (const problem of await keyCellProblems(page)) {
      const label = problem.slice(0, problem.indexOf(':'));
      outsideAt.get(label)?.push(width);
      failures.push(`/ at ${width} px: ${problem}`);
    }
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    check(scrollWidth <= width, `/ is ${scrollWidth} px wide at ${width} px`);
  }
  for (const [label, widths] of outsideAt) {
    console.log(`/ ${label}: key cells out of view at ${widths.length ? widths.join(', ') + ' px' : 'no width'}`);
  }

  await page.close();

  // ---- "/" on paper ----
  const paper = await browser.newPage();
  await paper.goto(url, { waitUntil: 'load', timeout: 15000 });
  const rows = (await tableRows(paper)).flat();
  const wide = await paper.evaluate(() => document.querySelectorAll('section.wide').length);
  for (const copy of await printedCopies(paper, path.join(workDir, 'leaderboard'), rows)) {
    check(copy.missing.length === 0, `/ on ${copy.format}: ${copy.missing.length} rows lost, as\n  ${copy.missing.slice(0, 5).join('\n  ')}`);
    check(wide === 0 || (copy.landscape > 0 && copy.landscape < copy.pages),
          `/ on ${copy.format}: ${copy.landscape} of ${copy.pages} pages landscape`);
    console.log(`/ printed on ${copy.format}: ${copy.pages} pages, ${copy.landscape} landscape, ` +
                `${rows.length - copy.missing.length} of ${rows.length} rows whole`);
  }
  await paper.close();

  // ---- /tv ----
  for (const [width, height] of [[1920, 1080], [1280, 720]]) {
    const slides = await checkTv(width, height);
    check([...slides.keys()].length === labels.length + (await countRefused()),
          `/tv ${width}x${height} showed ${slides.size} reports`);
  }
} catch (e) {
  failures.push(`${e.stack ?? e}`);
} finally {
  await browser.close();
}

// The leaderboard's refused reports, which the TV shows as well.
async function countRefused() {
  const p = await browser.newPage();
  await p.goto(url, { waitUntil: 'load', timeout: 15000 });
  const n = await p.evaluate(() => [...document.querySelectorAll('.flight')].filter((f) => !f.querySelector('table')).length);
  await p.close();
  return n;
}

if (failures.length > 0) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('leaderboard layout checked');
