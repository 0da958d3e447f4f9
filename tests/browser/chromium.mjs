// The system's chromium, headless, for the browser checks: a fresh profile in
// the check's work directory, nothing fetched on the browser's own account,
// and no sandbox only where it cannot work (running as root).

import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export function launchChromium(chromium, workDir, options = {}) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(workDir, 'profile-')),
    timeout: 30000,
    ...options,
  });
}
