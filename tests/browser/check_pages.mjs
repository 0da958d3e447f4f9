// Loads each report page in headless chromium and checks it against the
// report's CSV rows: the same cells, no sideways scrolling at 390 px, no
// scripts or outside files, markup in names shown as text.
//
// node check_pages.mjs CHROMIUM WORKDIR NAME...   (WORKDIR/NAME.html, WORKDIR/NAME.json)

import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const [chromium, workDir, ...names] = process.argv.slice(2);

const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

const browser = await launchChromium(chromium, workDir);
try {
  for (const name of names) {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true });
    const pageUrl = pathToFileURL(path.join(workDir, `${name}.html`)).href;
    const outside = [];
    page.on('request', (request) => { if (request.url() !== pageUrl) outside.push(request.url()); });
    await page.goto(pageUrl, { waitUntil: 'load', timeout: 15000 });

    const shown = await page.evaluate(() => ({
      header: [...document.querySelectorAll('table thead tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
      rows: [...document.querySelectorAll('table tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
      scrollWidth: document.documentElement.scrollWidth,
      viewportWidth: window.innerWidth,
      scripts: document.scripts.length,
      markupInCells: document.querySelectorAll('td *, th *').length,
      heading: document.querySelector('h1')?.textContent,
      charset: document.characterSet,
    }));
    const csv = JSON.parse(fs.readFileSync(path.join(workDir, `${name}.json`), 'utf8'));
    check(JSON.stringify(shown.header) === JSON.stringify([csv[0]]), `${name}: header ${JSON.stringify(shown.header)} vs ${JSON.stringify(csv[0])}`);
    check(JSON.stringify(shown.rows) === JSON.stringify(csv.slice(1)), `${name}: rows differ from the CSV\n${JSON.stringify(shown.rows)}\n${JSON.stringify(csv.slice(1))}`);
    // A phone zooms out to fit a page wider than itself, which widens the
    // layout viewport: both must stay at the phone's 390 px.
    check(shown.viewportWidth === 390 && shown.scrollWidth <= 390,
          `${name}: page is ${shown.scrollWidth} px wide in a ${shown.viewportWidth} px viewport`);
    check(shown.scripts === 0, `${name}: ${shown.scripts} scripts`);
    check(shown.markupInCells === 0, `${name}: elements inside table cells`);
    check(shown.charset === 'UTF-8', `${name}: character set ${shown.charset}`);
    check(outside.length === 0, `${name}: loads outside files ${outside.join(' ')}`);
    check(shown.heading === 'Brambleton Spring Open', `${name}: heading ${shown.heading}`);
    const shot = path.join(workDir, `${name}.png`);
    await page.screenshot({ path: shot, fullPage: true });
    check(fs.statSync(shot).size > 1000, `${name}: empty screenshot`);
    await page.close();
  }
} finally {
  await browser.close();
}
if (failures.length > 0) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log(`checked ${names.length} pages`);
