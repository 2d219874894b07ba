// What the page's tests share: Chromium through playwright-core, the page served from
// dist/web/ with the test scripts of inputs/, the native headless game for the pictures and
// saves the page must equal, and the game's own view of its buttons (window.zarukmoa).
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, symlinkSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve } from '../../scripts/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = join(here, '..', '..');
const dist = join(repo, 'dist', 'web');

// Everything a browser would fetch from outside is left out, so that a run depends on the
// page alone. Chromium refuses its sandbox to root; only then does it go without.
export async function launchBrowser() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.ZK_CHROMIUM || '/usr/bin/chromium', args });
}

// The page and the test scripts, on a free port of 127.0.0.1.
export async function servePage() {
  const server = await serve(dist, {
    extra: (path) => {
      const script = /^\/input\/([A-Za-z0-9_-]+\.txt)$/.exec(path);
      return script ? readFileSync(join(here, 'inputs', script[1])) : null;
    },
  });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A browser's context for the game in Japanese, as the native pictures and saves are made:
// the page takes the browser's language. Its settings say the key panel has been seen: at a
// browser's first start it stands over the title these tests play.
export async function newContext(browser, options = {}) {
  const context = await browser.newContext({ locale: 'ja-JP', ...options });
  await context.addInitScript(() => localStorage.setItem('zarukmoa-settings', '[settings]\nkey_panel_seen=yes\n'));
  return context;
}

// A page that fails the test on any console error or uncaught exception.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => window.zarukmoa && window.zarukmoa.frames.count > 0);
  return page;
}

export function frames(page) {
  return page.evaluate(() => window.zarukmoa.frames.count);
}

// Waits until the game has run n more frames.
export async function runFrames(page, n) {
  const until = (await frames(page)) + n;
  await page.waitForFunction((count) => window.zarukmoa.frames.count >= count, until);
}

export function describe(page) {
  return page.evaluate(() => window.zarukmoa.describe());
}

// Waits until the game draws the text (or a button shows it).
export async function expectText(page, text, timeout = 30000) {
  await page.waitForFunction((wanted) => window.zarukmoa.describe().includes(`"${wanted}"`), text, { timeout });
}

// Where a game pixel is on the page, in CSS pixels.
export async function pageSpot(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + ((x + 0.5) * box.width) / 640, y: box.y + ((y + 0.5) * box.height) / 480 };
}

// The centre of the live button with this label (blanks around it left out), once it is
// there, in CSS pixels.
export async function buttonSpot(page, label, timeout = 30000) {
  const handle = await page.waitForFunction((wanted) => window.zarukmoa.findButton(wanted), label, { timeout });
  const place = await handle.jsonValue();
  return pageSpot(page, place.x, place.y);
}

// A real click of the mouse on the button, as a player gives it.
export async function clickButton(page, label) {
  const spot = await buttonSpot(page, label);
  await page.mouse.click(spot.x, spot.y);
  await runFrames(page, 2);
}

export async function clickAt(page, x, y, button = 'left') {
  const spot = await pageSpot(page, x, y);
  await page.mouse.click(spot.x, spot.y, { button });
  await runFrames(page, 2);
}

// The README's new game, by the mouse: a random commander, to the world map.
export async function startNewGame(page) {
  await clickButton(page, '初めから');
  await expectText(page, 'SaveFile1');
  await clickAt(page, 100, 195);
  await runFrames(page, 30);
  await clickAt(page, 100, 195);
  await clickButton(page, 'ランダム男性');
  await clickButton(page, '人間');
  await clickButton(page, '決定');
  await buttonSpot(page, '次領へ', 60000);
}

// The canvas's picture as red, green, blue bytes.
export async function canvasPixels(page) {
  const bytes = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rgba = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    const rgb = new Array(640 * 480 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4) {
      rgb[j++] = rgba[i];
      rgb[j++] = rgba[i + 1];
      rgb[j++] = rgba[i + 2];
    }
    return rgb;
  });
  return Buffer.from(bytes);
}

// A 24-bit BMP as the headless game writes it, as red, green, blue bytes, top row first.
export function bmpPixels(path) {
  const file = readFileSync(path);
  const offset = file.readUInt32LE(10);
  const width = file.readInt32LE(18);
  const height = file.readInt32LE(22);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgb = Buffer.alloc(width * Math.abs(height) * 3);
  for (let y = 0; y < Math.abs(height); ++y) {
    const row = offset + (height > 0 ? Math.abs(height) - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      const at = row + x * 3;
      const to = (y * width + x) * 3;
      rgb[to] = file[at + 2];
      rgb[to + 1] = file[at + 1];
      rgb[to + 2] = file[at];
    }
  }
  return rgb;
}

// The native game, headless, in a scratch folder of its own with the game's data.
export function nativeRun(args, script) {
  const folder = mkdtempSync(join(tmpdir(), 'zk-web-test-'));
  mkdirSync(join(folder, 'Scenario'));
  symlinkSync(join(repo, 'build', 'Scenario', 'Master'), join(folder, 'Scenario', 'Master'));
  if (script) copyFileSync(join(here, 'inputs', script), join(folder, script));
  execFileSync(join(repo, 'build', 'zarukmoa'), ['--headless', ...args], { cwd: folder, stdio: 'pipe' });
  return folder;
}
