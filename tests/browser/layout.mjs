// Checks of how report tables are laid out, shared by the report pages' and
// the leaderboard's browser checks: the key cells of every row within the
// screen, and every cell of every row on the printed copy.

import { execFileSync } from 'node:child_process';

// Widths the tables are read at: a small phone, a common phone, a laptop.
export const Widths = [320, 390, 1280];

// For each table on the page (labelled by its .flight's kind and flight, or
// "table"), what is wrong with its key cells at the current viewport: the
// first column (Place or Hole), the name (Golfer or Winner) and the result
// (the last column, or the one before a Tie column) must lie whole inside
// the viewport and inside the box that scrolls the table, not over each
// other, and show their text uncut.
export function keyCellProblems(page) {
  return page.evaluate(() => {
    const viewport = document.documentElement.clientWidth;
    const found = [];
    for (const table of document.querySelectorAll('table')) {
      const flight = table.closest('.flight');
      const label = flight ? `${flight.dataset.kind}/${flight.dataset.flight}` : 'table';
      const headers = [...table.tHead.rows[0].cells].map((c) => c.textContent);
      const last = headers.length - 1;
      const result = headers[last] === 'Tie' ? last - 1 : last;
      const name = headers.findIndex((h) => h === 'Golfer' || h === 'Winner');
      const keys = [...new Set([0, name, result].filter((c) => c >= 0))].sort((a, b) => a - b);
      const scroller = table.closest('.scroll') ?? document.documentElement;
      const box = scroller.getBoundingClientRect();
      const left = Math.max(0, box.left) - 0.5;
      const right = Math.min(viewport, box.right) + 0.5;
      const problems = new Set();
      for (const row of [table.tHead.rows[0], ...table.tBodies[0].rows]) {
        let before = null;
        for (const column of keys) {
          const cell = row.cells[column];
          const r = cell.getBoundingClientRect();
          const what = headers[column];
          if (r.width === 0) problems.add(`${what} not shown`);
          else if (r.left < left || r.right > right) problems.add(`${what} outside`);
          if (cell.scrollWidth > cell.clientWidth + 1) problems.add(`${what} cut`);
          if (before && r.left < before.right - 0.5) problems.add(`${what} over ${headers[before.column]}`);
          before = { right: r.right, column };
        }
      }
      if (problems.size) found.push(`${label}: ${[...problems].join(', ')}`);
    }
    return found;
  });
}

// The rows of every table on the page, as their cells' texts.
export function tableRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('table')].map((table) =>
    [...table.tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent))));
}

// The printed copy on both paper sizes: the PDF's pages and orientation, and
// the rows that its text lacks (a row is there when a line of the text holds
// all its cells in order, blanks aside).
export async function printedCopies(page, pdfBase, rows) {
  const copies = [];
  for (const format of ['A4', 'Letter']) {
    const file = `${pdfBase}.${format}.pdf`;
    await page.pdf({ path: file, format, preferCSSPageSize: true, printBackground: true });
    const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    const lines = text.split('\n').map((l) => l.replace(/\s+/g, ''));
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '1000', file], { encoding: 'utf8' });
    const sizes = [...info.matchAll(/^Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+)/gm)].map((m) => [Number(m[1]), Number(m[2])]);
    const missing = [];
    for (const row of rows) {
      const joined = row.join('').replace(/\s+/g, '');
      if (!lines.some((l) => l.includes(joined))) missing.push(row.join(' | '));
    }
    copies.push({ format, file, pages: sizes.length, landscape: sizes.filter(([w, h]) => w > h).length, missing });
  }
  return copies;
}
