// The live leaderboard in headless chromium: reads the Low Net table of "/",
// waits for the test to change a score, and checks the table changes in place
// within 2 s (no reload, scroll position kept); then /tv pages through the
// flights, and the page fits a 390 px phone.
//
// node leaderboard.mjs CHROMIUM WORKDIR URL
//   writes WORKDIR/loaded.json (the Low Net rows) once the page shows them,
//   then waits for WORKDIR/changed (the time of the change, ms since the
//   epoch), and prints the result as JSON; exit status 1 on any failure.

import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';

const [chromium, workDir, url] = process.argv.slice(2);

const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const lowNet = () => [...document.querySelectorAll('.flight[data-kind="low-net"][data-flight="all"] tbody tr')]
  .map((tr) => [...tr.cells].map((c) => c.textContent));

// Samples /tv for 4 s; returns the reports it showed, in turn.
async function checkTv(tvUrl) {
  const tv = await browser.newPage();
  tv.on('pageerror', (e) => failures.push(`tv page script: ${e}`));
  await tv.setViewport({ width: 1920, height: 1080 });
  await tv.goto(tvUrl, { waitUntil: 'load', timeout: 15000 });
  const seen = [];
  const found = [];
  for (let i = 0; i < 16; ++i) {
    const state = await tv.evaluate(() => {
      const shown = document.querySelector('.flight.shown');
      return {
        shown: document.querySelectorAll('.flight.shown').length,
        key: document.body.getAttribute('data-shown'),
        titleSize: shown ? parseFloat(getComputedStyle(shown.querySelector('h3')).fontSize) : 0,
        fits: shown ? shown.scrollWidth <= shown.clientWidth : false,
      };
    });
    if (state.shown !== 1) found.push(`/tv shows ${state.shown} reports at once`);
    if (state.titleSize < 40) found.push(`/tv title type is ${state.titleSize} px`);
    if (!state.fits) found.push(`/tv report ${state.key} is wider than the screen`);
    if (seen[seen.length - 1] !== state.key) seen.push(state.key);
    await sleep(250);
  }
  if (seen.length < 3) found.push(`/tv showed only ${JSON.stringify(seen)} in 4 s`);
  await tv.screenshot({ path: path.join(workDir, 'tv.png') });
  await tv.close();
  failures.push(...found);
  return seen;
}

// The browser's own messages go to standard error, for a failure's report.
const browser = await launchChromium(chromium, workDir, { dumpio: true });
const result = {};
let step = 'start';
try {
  // ---- "/" on a phone ----
  step = 'phone';
  const page = await browser.newPage();
  page.on('pageerror', (e) => failures.push(`page script: ${e}`));
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true });
  await page.goto(url, { waitUntil: 'load', timeout: 15000 });
  const before = await page.evaluate(lowNet);
  check(before.length > 0, 'no Low Net rows on the page');
  const layout = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth,
    viewportWidth: window.innerWidth,
    heading: document.querySelector('h1')?.textContent,
    sections: [...document.querySelectorAll('section.report h2')].map((h) => h.textContent),
  }));
  check(layout.viewportWidth === 390 && layout.scrollWidth <= 390,
        `page is ${layout.scrollWidth} px wide in a ${layout.viewportWidth} px viewport`);
  await page.screenshot({ path: path.join(workDir, 'phone.png'), fullPage: true });
  result.heading = layout.heading;
  result.sections = layout.sections;
  result.before = before;

  // Marks that would not survive a reload, and a scroll position to keep.
  await page.evaluate(() => {
    window.samePage = true;
    window.updatedAt = 0;
    new MutationObserver(() => { if (!window.updatedAt) window.updatedAt = Date.now(); })
      .observe(document.getElementById('standings'), { childList: true });
    window.scrollTo(0, 200);
  });
  const scrolled = await page.evaluate(() => window.scrollY);
  fs.writeFileSync(path.join(workDir, 'loaded.json'), JSON.stringify(before));

  // ---- the change ----
  step = 'change';
  const changedFile = path.join(workDir, 'changed');
  for (let i = 0; i < 600 && !fs.existsSync(changedFile); ++i) await sleep(100);
  check(fs.existsSync(changedFile), 'the change was never made');
  const changedAt = Number(fs.readFileSync(changedFile, 'utf8').trim());
  const wanted = JSON.stringify(before);
  try {
    await page.waitForFunction((old) => {
      const rows = [...document.querySelectorAll('.flight[data-kind="low-net"][data-flight="all"] tbody tr')]
        .map((tr) => [...tr.cells].map((c) => c.textContent));
      return JSON.stringify(rows) !== old;
    }, { timeout: Math.max(100, changedAt + 2000 - Date.now()), polling: 'mutation' }, wanted);
  } catch {
    failures.push('the Low Net table did not change within 2 s');
  }
  const after = await page.evaluate(() => ({
    rows: [...document.querySelectorAll('.flight[data-kind="low-net"][data-flight="all"] tbody tr')]
      .map((tr) => [...tr.cells].map((c) => c.textContent)),
    samePage: window.samePage === true,
    updatedAt: window.updatedAt,
    scrollY: window.scrollY,
  }));
  check(after.samePage, 'the page was reloaded');
  check(after.scrollY === scrolled, `scroll position ${scrolled} became ${after.scrollY}`);
  result.after = after.rows;
  result.changeToPageMs = after.updatedAt ? after.updatedAt - changedAt : null;

  // ---- without scripts: the refresh every 30 s ----
  step = 'noscript';
  const plain = await browser.newPage();
  await plain.setJavaScriptEnabled(false);
  await plain.goto(url, { waitUntil: 'load', timeout: 15000 });
  const refresh = await plain.$eval('meta[http-equiv="refresh"]', (m) => m.getAttribute('content')).catch(() => null);
  check(refresh === '30', `without scripts the refresh is ${refresh}`);
  await plain.close();

  // ---- /tv: one flight's report at a time, paging every second here ----
  // A page lost to the browser itself (a renderer gone under a loaded
  // machine) is tried once more; the checks' own findings are not.
  step = 'tv';
  for (let attempt = 1; ; ++attempt) {
    try {
      result.tvPages = await checkTv(new URL('tv?every=1', url).href);
      break;
    } catch (e) {
      if (attempt === 2 || !/Target closed|detached Frame|Session closed/.test(String(e))) throw e;
    }
  }
} catch (e) {
  failures.push(`${step}: ${e}`);
} finally {
  await browser.close();
}
result.failures = failures;
console.log(JSON.stringify(result));
process.exit(failures.length ? 1 : 0);
