// The browser's game in Chromium, driven by real pointer and touch events on its canvas
// (scripts/test-web.sh runs these with node --test, after scripts/build-web.sh).
import assert from 'node:assert/strict';
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
  bmpPixels, buttonSpot, canvasPixels, clickAt, clickButton, describe, expectText, launchBrowser,
  nativeRun, newContext, openPage, pageSpot, runFrames, servePage, startNewGame,
} from './support.mjs';

let browser;
let site;
const scratch = [];

before(async () => {
  browser = await launchBrowser();
  site = await servePage();
});

after(async () => {
  await browser.close();
  site.server.close();
  for (const folder of scratch) rmSync(folder, { recursive: true, force: true });
});

function native(args, script) {
  const folder = nativeRun(args, script);
  scratch.push(folder);
  return folder;
}

test('the page loads without a console error and draws the title the native game draws', async () => {
  const context = await newContext(browser, { viewport: { width: 1024, height: 800 } });
  const page = await openPage(context, site.url);
  await runFrames(page, 30);
  const title = join(native(['--frames', '30', '--screenshot', 'title.bmp']), 'title.bmp');
  assert.ok((await canvasPixels(page)).equals(bmpPixels(title)), 'the canvas holds the native title, pixel for pixel');
  assert.deepEqual(page.errors, []);

  // Reported, not judged: wall time on a shared machine says little.
  const start = await page.evaluate(() => ({ count: window.zarukmoa.frames.count, at: window.zarukmoa.frames.last }));
  await runFrames(page, 50);
  const timing = await page.evaluate((from) => {
    const frames = window.zarukmoa.frames;
    return { first: frames.first, rate: ((frames.count - from.count) * 1000) / (frames.last - from.at) };
  }, start);
  console.log(`# first frame ${timing.first.toFixed(0)} ms after navigation; ${timing.rate.toFixed(1)} frames a second`);
  await context.close();
});

test("a browser that prefers English gets the game in English, its buttons found by their Japanese", async () => {
  const context = await newContext(browser, { locale: 'en-US' });
  const page = await openPage(context, site.url);
  await expectText(page, 'New Game');
  assert.equal(await page.locator('header h1').textContent(), 'Zarukmoa Senki');
  await clickButton(page, '初めから');
  await expectText(page, 'SaveFile1');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the page around the game speaks the game's language: the one its settings keep, and the one chosen in its settings panel", async () => {
  const pageSpeaks = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    heading: document.querySelector('header h1').textContent,
    button: document.getElementById('full-screen').getAttribute('title'),
  }));
  const kept = await browser.newContext({ locale: 'ja-JP' });
  await kept.addInitScript(() => localStorage.setItem('zarukmoa-settings', '[settings]\nkey_panel_seen=yes\nlanguage=en\n'));
  const english = await openPage(kept, site.url);
  await expectText(english, 'New Game');
  assert.deepEqual(await pageSpeaks(english), { lang: 'en', title: 'Zarukmoa Senki', heading: 'Zarukmoa Senki', button: 'Full screen (F4)' });
  await kept.close();

  const context = await newContext(browser);
  const page = await openPage(context, site.url);
  await expectText(page, '初めから');
  assert.deepEqual(await pageSpeaks(page), { lang: 'ja', title: 'ザルクモア戦記', heading: 'ザルクモア戦記', button: '全画面 (F4)' });
  await page.keyboard.press('F2');
  await clickButton(page, '言語　　　　　　　/システム');
  await clickButton(page, '言語　　　　　　　/日本語');
  await expectText(page, 'New Game');
  assert.deepEqual(await pageSpeaks(page), { lang: 'en', title: 'Zarukmoa Senki', heading: 'Zarukmoa Senki', button: 'Full screen (F4)' });
  await clickButton(page, '言語　　　　　　　/英語');
  await expectText(page, '初めから');
  assert.equal((await pageSpeaks(page)).heading, 'ザルクモア戦記', 'the system\'s language, the browser\'s Japanese');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the pointer lands on the game pixel under it, at a scale that is no whole number', async () => {
  const context = await newContext(browser, { viewport: { width: 1001, height: 777 } });
  const page = await openPage(context, site.url);
  const box = await page.locator('#canvas').boundingBox();
  assert.notEqual(box.width % 640, 0, `the canvas is ${box.width} pixels wide`);
  // 初めから is the button at 288,390, 64 x 20: hovered on its edge pixels, not one beyond.
  const cases = [[288, 390, true], [287, 390, false], [351, 409, true], [352, 409, false], [300, 389, false]];
  for (const [x, y, hovered] of cases) {
    const spot = await pageSpot(page, x, y);
    await page.mouse.move(spot.x, spot.y);
    await runFrames(page, 2);
    const line = (await describe(page)).split('\n').find((l) => l.includes('button "初めから"'));
    assert.equal(line.endsWith('-> 2'), hovered, `at ${x},${y}: ${line}`);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a new game by the mouse, saved by the system menu, survives a reload and a closed page', async () => {
  const context = await newContext(browser, { viewport: { width: 1024, height: 800 } });
  let page = await openPage(context, site.url);
  await startNewGame(page);
  // Turning autosave off saves the game in its slot at once.
  await clickButton(page, 'システム');
  await clickButton(page, 'オートセーブ/ON');
  await clickButton(page, 'はい');
  await page.waitForFunction(() => window.zarukmoa.savesKept());
  const slotLine = (screen) => screen.split('\n').filter((line) => line.includes('"オートセーブ/OFF"'));

  for (const reopen of ['reload', 'close']) {
    if (reopen === 'reload') {
      await page.reload();
      await page.waitForFunction(() => window.zarukmoa && window.zarukmoa.frames.count > 0);
    } else {
      await page.close();
      page = await openPage(context, site.url);
    }
    await clickButton(page, '続きから');
    await expectText(page, 'SaveFile1');
    assert.equal(slotLine(await describe(page)).length, 1, `the slot holds the game after a ${reopen}`);
    await clickAt(page, 100, 195);
    await buttonSpot(page, '次領へ', 60000);
    assert.deepEqual(page.errors, []);
  }
  await context.close();
});

test('an export downloads the bytes the Linux game saves for the same script and clock, and imports back', async () => {
  const context = await newContext(browser, { acceptDownloads: true });
  const page = await openPage(context, `${site.url}?input=export.txt&clock=4321`);
  const download = await page.waitForEvent('download', { timeout: 120000 });
  assert.equal(download.suggestedFilename(), 'Export.dat');
  const downloaded = readFileSync(await download.path());
  const linux = readFileSync(join(native(['--clock', '4321', '--input', 'export.txt'], 'export.txt'), 'Save', 'Export.dat'));
  assert.ok(downloaded.equals(linux), 'the download is the Linux save, byte for byte');
  assert.deepEqual(page.errors, []);

  // The browser's file picker brings it back into a fresh page.
  const fresh = await openPage(context, site.url);
  await clickButton(fresh, '続きから');
  const picker = fresh.waitForEvent('filechooser');
  await clickButton(fresh, 'ファイル指定');
  await (await picker).setFiles(await download.path());
  await buttonSpot(fresh, '次領へ', 60000);
  assert.deepEqual(fresh.errors, []);
  await context.close();
});

test('the effects are decoded at start, and each piece is fetched when first heard and loops at its own length', async () => {
  const context = await newContext(browser);
  const fetched = [];
  context.on('request', (request) => {
    const piece = /\/music\/(\w+)\.mp3$/.exec(request.url());
    if (piece) fetched.push(piece[1]);
  });
  const page = await openPage(context, site.url);
  // Sound starts with the player's first click.
  await clickAt(page, 10, 10);
  const playing = async (name) => {
    const handle = await page.waitForFunction((piece) => {
      const sound = window.zarukmoa.sound();
      return sound.music === piece && sound.loop !== null && sound.effects === 40 ? sound : null;
    }, name);
    return handle.jsonValue();
  };
  const title = await playing('Opening');
  assert.equal(title.context, 'running');
  // Decoded from its first sample, it holds its MIDI's length and then its start once more.
  assert.ok(Math.abs(title.duration - title.length - 0.1) < 0.002, `${title.length} s and 0.1 s, not ${title.duration}`);
  assert.deepEqual(title.loop, [0, title.length], 'it loops at its own end, back to its first sample');
  assert.deepEqual(fetched, ['Opening'], 'no other piece is fetched at the title');

  await startNewGame(page);
  await playing('World1');
  assert.deepEqual(fetched, ['Opening', 'World1']);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the game's own question hears Escape and a click, and its name field takes the keyboard's and the input method's text", async () => {
  const context = await newContext(browser, { viewport: { width: 1024, height: 800 } });
  const page = await openPage(context, site.url);
  await clickButton(page, '終了');
  await expectText(page, '終了しますか？');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.zarukmoa.describe().includes('終了しますか？'));

  await startNewGame(page);
  // The commander's name button on the army panel's general panel.
  await clickAt(page, 160, 140);
  await clickAt(page, 245, 120);
  await clickAt(page, 202, 110);
  await expectText(page, '名前入力');
  await page.locator('#text-entry').waitFor({ state: 'attached' });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'text-entry', 'the hidden field has the focus');
  await page.keyboard.press('Backspace');  // the whole name goes, as in the window
  await page.keyboard.type('Zeus ');
  const session = await context.newCDPSession(page);
  await session.send('Input.imeSetComposition', { text: 'ぜうす', selectionStart: 3, selectionEnd: 3 });
  await expectText(page, 'ぜうす');  // shown as the input method composes it, after what was typed
  await expectText(page, 'Zeus ');
  await session.send('Input.insertText', { text: 'ゼウス' });
  await page.keyboard.press('Enter');
  await expectText(page, 'Zeus ゼウス');
  assert.equal(await page.locator('#text-entry').isHidden(), true, 'the field is gone once the name is taken');

  // Back to the map, and the game's end asked in its own panel, answered by a click.
  await clickAt(page, 320, 240, 'right');
  await clickAt(page, 320, 240, 'right');
  await clickButton(page, 'システム');
  await clickButton(page, 'ゲーム終了');
  await expectText(page, '【○】正常終了しますか？');
  const yes = await buttonSpot(page, 'はい');
  await page.mouse.click(yes.x, yes.y);  // the last frame: the game ends and the page says so
  await page.locator('#ended').waitFor({ state: 'visible' });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("full screen is the browser's, from the page's button or F4, and the game's display mode follows it", async () => {
  const context = await newContext(browser, { viewport: { width: 1024, height: 800 } });
  const page = await openPage(context, site.url);
  const full = () => page.evaluate(() => !!document.fullscreenElement);
  await startNewGame(page);
  await page.locator('#full-screen').click();
  await page.waitForFunction(() => !!document.fullscreenElement);
  // The canvas takes its full-screen place by the frames after the change, before the click.
  await runFrames(page, 2);
  await clickButton(page, 'システム');
  await expectText(page, '全画面　　　/ON');
  await page.keyboard.press('F4');
  await page.waitForFunction(() => !document.fullscreenElement);
  await runFrames(page, 3);
  await expectText(page, '全画面　　　/OFF');
  // The game's own switch asks the browser in its turn.
  await clickButton(page, '全画面　　　/OFF');
  await page.waitForFunction(() => !!document.fullscreenElement);
  assert.equal(await full(), true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Touch as CDP gives it: the page sees real touch events.
async function touch(page, session, type, points) {
  const spots = [];
  for (const [id, x, y] of points) {
    const spot = await pageSpot(page, x, y);
    spots.push({ id, x: spot.x, y: spot.y });
  }
  await session.send('Input.dispatchTouchEvent', { type, touchPoints: spots });
}

test('a tap is a left click, and a long press or a second finger is a right click', async () => {
  const context = await newContext(browser, { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  const page = await openPage(context, site.url);
  const session = await context.newCDPSession(page);
  const slotsShown = async () => (await describe(page)).includes('"SaveFile1"');
  const tapButton = async (label) => {
    const place = await (await page.waitForFunction((l) => window.zarukmoa.findButton(l), label)).jsonValue();
    await touch(page, session, 'touchStart', [[1, place.x, place.y]]);
    await touch(page, session, 'touchEnd', []);
    await runFrames(page, 2);
  };

  // The title's 初めから lies outside the list, inert under it: a left click there once the
  // list has closed would open it again.
  const start = await (await page.waitForFunction(() => window.zarukmoa.findButton('初めから'))).jsonValue();
  await tapButton('初めから');
  await expectText(page, 'SaveFile1');
  // Held still: a right click half a second on, which closes the list while the finger stays.
  await touch(page, session, 'touchStart', [[1, start.x, start.y]]);
  await page.waitForFunction(() => !window.zarukmoa.describe().includes('"SaveFile1"'));
  await touch(page, session, 'touchEnd', []);
  await runFrames(page, 5);
  assert.equal(await slotsShown(), false, 'lifting the long press clicked nothing');

  await tapButton('初めから');
  await expectText(page, 'SaveFile1');
  await touch(page, session, 'touchStart', [[1, start.x, start.y]]);
  await touch(page, session, 'touchStart', [[1, start.x, start.y], [2, 100, 100]]);
  await touch(page, session, 'touchEnd', []);
  await runFrames(page, 5);
  assert.equal(await slotsShown(), false, 'the second finger closed the list, and lifting clicked nothing');
  assert.deepEqual(page.errors, []);
  await context.close();
});
