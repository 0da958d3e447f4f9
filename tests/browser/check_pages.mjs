// Loads each report page in headless chromium and checks it against the
// report's CSV rows: the same cells, no sideways scrolling at 390 px, no
// scripts or outside files, markup in names shown as text; at every width
// from a small phone to a laptop the key cells of each row (place, name,
// result) within the screen; printed on A4 and on Letter, every row whole,
// landscape for a table with hole columns and portrait for the others.
// Prints, for each page, the widths at which a key cell is out of view.
//
// node check_pages.mjs CHROMIUM WORKDIR NAME...   (WORKDIR/NAME.html, WORKDIR/NAME.json)

import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { HoleHeader, Widths, keyCellProblems, printedCopies } from './layout.mjs';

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

    const outsideAt = [];
    for (const width of Widths) {
      await page.setViewport({ width, height: 844, deviceScaleFactor: 1, isMobile: width < 600 });
      const problems = await keyCellProblems(page);
      const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
      if (scrollWidth > width) problems.push(`page is ${scrollWidth} px wide`);
      if (problems.length) outsideAt.push(width);
      for (const p of problems) failures.push(`${name} at ${width} px: ${p}`);
    }
    console.log(`${name}: key cells out of view at ${outsideAt.length ? outsideAt.join(', ') + ' px' : 'no width'}`);

    const wide = csv[0].some((c) => HoleHeader.test(c));
    for (const copy of await printedCopies(page, path.join(workDir, name), csv.slice(1))) {
      check(copy.missing.length === 0, `${name} on ${copy.format}: rows lost\n  ${copy.missing.slice(0, 5).join('\n  ')}`);
      check(copy.pages > 0 && copy.landscape === (wide ? copy.pages : 0),
            `${name} on ${copy.format}: ${copy.landscape} of ${copy.pages} pages landscape`);
      console.log(`${name}: printed on ${copy.format}, ${copy.pages} ${wide ? 'landscape' : 'portrait'} pages, ` +
                  `${csv.length - 1 - copy.missing.length} of ${csv.length - 1} rows whole`);
    }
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
