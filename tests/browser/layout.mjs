// Checks of how report tables are laid out, shared by the report pages' and
// the leaderboard's browser checks: the key cells of every row within the
// screen, and every cell of every row on the printed copy.

import { execFileSync } from 'node:child_process';

// Widths the tables are read at: a small phone, a common phone, a laptop.
export const Widths = [320, 390, 1280];

// A hole's column: "Hole 7" or the bare hole number "7".
export const HoleHeader = /^(Hole )?([1-9]|1[0-8])$/;

// For each table on the page (labelled by its .flight's kind and flight, or
// "table"), what is wrong with its key cells at the current viewport. In a
// table without hole columns every column is a key column, bar a figure the
// page leaves out on a narrow screen (class "o") and the Tie note. In a table with hole
// columns only the holes and the columns between may scroll: the key columns
// are the first column and the name held at the left (class "l") and each
// result (class "r"), and the result is never a hole column; a ranked table's
// last column that is neither a hole nor the Tie note (Total) must be one of
// them. Key cells must lie whole inside the viewport and inside the box that
// scrolls the table, not over each other, and show their text uncut.
export function keyCellProblems(page) {
  return page.evaluate((holeSource) => {
    const hole = new RegExp(holeSource);
    const viewport = document.documentElement.clientWidth;
    const found = [];
    for (const table of document.querySelectorAll('table')) {
      const flight = table.closest('.flight');
      const label = flight ? `${flight.dataset.kind}/${flight.dataset.flight}` : 'table';
      const heads = [...table.tHead.rows[0].cells];
      const headers = heads.map((c) => c.textContent);
      const holes = headers.some((h) => hole.test(h));
      const problems = new Set();
      let keys;
      if (holes) {
        keys = heads.flatMap((c, i) => (c.classList.contains('l') || c.classList.contains('r') ? [i] : []));
        if (!keys.includes(0)) problems.add(`${headers[0]} not held`);
        if (!heads.some((c) => c.classList.contains('r'))) problems.add('no result held');
        for (const k of keys) if (hole.test(headers[k])) problems.add(`hole ${headers[k]} held`);
        const last = headers.findLastIndex((h) => !hole.test(h) && h !== 'Tie');
        if (headers[0] === 'Place' && !keys.includes(last)) problems.add(`${headers[last]} not held`);
      } else {
        const optional = (c) => c.classList.contains('o') && c.getBoundingClientRect().width === 0;
        keys = heads.flatMap((c, i) => (optional(c) || headers[i] === 'Tie' ? [] : [i]));
      }
      const scroller = table.closest('.scroll') ?? document.documentElement;
      const box = scroller.getBoundingClientRect();
      const left = Math.max(0, box.left) - 0.5;
      const right = Math.min(viewport, box.right) + 0.5;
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
  }, HoleHeader.source);
}

// The rows of every table on the page, as their cells' texts.
export function tableRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('table')].map((table) =>
    [...table.tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent))));
}

// The printed copy on both paper sizes: the PDF's pages and orientation, and
// the rows that its text lacks. The text is read in the order the page drew
// it, blanks aside, so a row whose names wrap onto more lines is still one
// run of its cells in order; text drawn off the paper is not read.
export async function printedCopies(page, pdfBase, rows) {
  const copies = [];
  for (const format of ['A4', 'Letter']) {
    const file = `${pdfBase}.${format}.pdf`;
    await page.pdf({ path: file, format, preferCSSPageSize: true, printBackground: true });
    const text = execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8' }).replace(/\s+/g, '');
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '1000', file], { encoding: 'utf8' });
    const sizes = [...info.matchAll(/^Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+)/gm)].map((m) => [Number(m[1]), Number(m[2])]);
    const missing = [];
    for (const row of rows) {
      const joined = row.join('').replace(/\s+/g, '');
      if (!text.includes(joined)) missing.push(row.join(' | '));
    }
    copies.push({ format, file, pages: sizes.length, landscape: sizes.filter(([w, h]) => w > h).length, missing });
  }
  return copies;
}
