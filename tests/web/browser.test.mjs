// The browser build played in headless Chromium, as a player with a phone
// would: the page loads and reaches the first-run screen, a tap skips the
// tutorial to the farm, a touch drag on the joystick walks the farmer, the page
// is hidden (the engine pauses and saves, the save goes to IndexedDB), a reload
// finds the farmer where the save put it, and the farm on the screen is a
// picture, not a blank canvas.
//
// Needs build-web/ (bash tools/web.sh build) and Debian's chromium. Prints the
// time to the first frame and the farm's frame time; writes the last screen to
// build-web/farm-web.png.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile, access } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { servePage } from '../../tools/web/serve.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.FF_WEB_BUILD || join(root, 'build-web');
const chromium = process.env.FF_CHROMIUM || '/usr/bin/chromium';
const kScreen = { width: 1280, height: 720 };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The game's state as the headless runner's `dump` gives it, or null before the game runs.
function dump(page) {
  return page.evaluate(() => (window.Module && Module.calledRun && Module._ff_web_dump ? Module.dump() : null));
}

// Polls the dump until `ready` holds for it; fails naming what it waited for.
async function waitForDump(page, what, ready, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await dump(page);
    if (last && ready(last)) return last;
    await sleep(50);
  }
  assert.fail(`waited ${seconds} s for ${what}; the last dump was ${JSON.stringify(last)?.slice(0, 400)}`);
}

function control(state, name) {
  const found = state.ui.find((c) => c.name === name);
  assert.ok(found, `no control "${name}" on the screen; there are ${state.ui.map((c) => c.name).join(', ')}`);
  const [x, y, w, h] = found.rect;
  return { x: x + w / 2, y: y + h / 2, w, h };
}

const farmerAt = (state) => state.player.position;
const flatDistance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);

// A finger down on the joystick's knob, pushed `dx, dy` pixels over a few moves
// and held there for `seconds`, then lifted.
async function dragJoystick(page, stick, dx, dy, seconds) {
  const finger = await page.touchscreen.touchStart(stick.x, stick.y);
  for (let i = 1; i <= 8; ++i) {
    await finger.move(stick.x + (dx * i) / 8, stick.y + (dy * i) / 8);
    await sleep(30);
  }
  const until = Date.now() + seconds * 1000;
  for (let wiggle = 0; Date.now() < until; ++wiggle) {
    await finger.move(stick.x + dx, stick.y + dy + (wiggle % 2));  // a held finger keeps reporting
    await sleep(100);
  }
  await finger.end();
}

// Distinct colours (at 5 bits a channel) and the spread of brightness of a PNG,
// read back through the page's own image decoder.
function pictureStats(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const colours = new Set();
    let sum = 0;
    let squares = 0;
    const pixels = data.length / 4;
    for (let i = 0; i < data.length; i += 4) {
      colours.add(((data[i] >> 3) << 10) | ((data[i + 1] >> 3) << 5) | (data[i + 2] >> 3));
      const light = 0.2126 * data[i] + 0.7152 * data[i + 1] + 0.0722 * data[i + 2];
      sum += light;
      squares += light * light;
    }
    const mean = sum / pixels;
    return { colours: colours.size, brightnessSpread: Math.sqrt(squares / pixels - mean * mean) };
  }, Buffer.from(png).toString('base64'));
}

test('the browser build plays from the first-run screen to a farm that survives a reload', async (t) => {
  await access(join(site, 'index.html')).catch(() => assert.fail(`no ${site}/index.html: run bash tools/web.sh build`));
  const server = await servePage(site, 0);
  const profile = await mkdtemp(join(tmpdir(), 'furrowfield-chromium-'));  // a browser with no saved game yet
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox',  // CI runs as root
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',  // WebGL 2 without a GPU
      '--autoplay-policy=no-user-gesture-required',
      `--window-size=${kScreen.width},${kScreen.height}`,
    ],
  });
  t.after(async () => {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  await page.setViewport({ ...kScreen, hasTouch: true, isMobile: false });
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (/Aborted|exception|RuntimeError|could not be (read|saved)/.test(message.text())) problems.push(message.text());
  });
  const url = `http://127.0.0.1:${server.address().port}/`;

  // ---- load, first frame, first-run screen ----
  await page.goto(url);
  const firstFrame = await waitForDump(page, 'the first frame', (s) => s.frame >= 1);
  const sinceNavigation = await page.evaluate(() => performance.now());
  const firstRun = await waitForDump(page, 'the first-run screen', (s) => s.scene === 5 && s.ui.some((c) => c.name === 'SkipTutorial'));
  console.log(`first frame: ${sinceNavigation.toFixed(0)} ms after navigation (frame ${firstFrame.frame})`);

  // ---- through to the farm ----
  const skip = control(firstRun, 'SkipTutorial');
  await page.touchscreen.tap(skip.x, skip.y);
  const farm = await waitForDump(page, 'the farm', (s) => s.scene === 1 && s.player && s.ui.some((c) => c.name === 'Joystick'));
  const start = farmerAt(farm);

  // ---- a touch drag on the joystick walks the farmer ----
  const stick = control(farm, 'Joystick');
  assert.ok(stick.x < kScreen.width / 2 && stick.y > kScreen.height / 2, 'the joystick sits bottom left');
  await dragJoystick(page, stick, stick.w * 0.35, -stick.h * 0.35, 1.5);
  await sleep(300);
  const walked = await dump(page);
  assert.ok(flatDistance(start, farmerAt(walked)) > 1.0,
    `the farmer walked ${flatDistance(start, farmerAt(walked)).toFixed(2)} from ${start} to ${farmerAt(walked)}`);

  // ---- the farm's frame time: the game's own work per frame, over three seconds ----
  const timing = await page.evaluate(async () => {
    const spans = [];
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => { spans.push(performance.now() - began); };
    const frameBefore = Module.dump().frame;
    const from = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const frames = Module.dump().frame - frameBefore;
    const seconds = (performance.now() - from) / 1000;
    delete Module.preMainLoop;
    delete Module.postMainLoop;
    spans.sort((a, b) => a - b);
    return { fps: frames / seconds, median: spans[Math.floor(spans.length / 2)], worst: spans[spans.length - 1] };
  });
  console.log(`farm: ${timing.fps.toFixed(1)} frames a second; a frame's work ${timing.median.toFixed(2)} ms median, ${timing.worst.toFixed(2)} ms at worst`);
  assert.ok(timing.fps > 1, 'the farm keeps drawing frames');

  // ---- the page hidden: the engine pauses, saves, and the save reaches IndexedDB ----
  const keptBefore = await page.evaluate(() => Module.dataFolderKept);
  const other = await browser.newPage();
  await other.bringToFront();  // the game's tab goes to the background, as on a phone's app switch
  const hidden = await page.evaluate(() => document.visibilityState);
  assert.equal(hidden, 'hidden', 'the game page is hidden behind another tab');
  const paused = await waitForDump(page, 'the pause', (s) => s.SaveSystem.isApplicationPaused === true, 10);
  const saved = farmerAt(paused);
  const until = Date.now() + 20000;
  while ((await page.evaluate(() => Module.dataFolderKept)) <= keptBefore) {
    assert.ok(Date.now() < until, 'the save was never copied to the browser storage');
    await sleep(50);
  }
  await page.bringToFront();
  await other.close();

  // ---- a reload opens the farm with the farmer where it was saved ----
  await page.reload();
  const opened = await waitForDump(page, 'the farm after the reload', (s) => s.scene === 1 && s.player && s.ui.some((c) => c.name === 'Joystick'));
  // The saved farm is laid out over the scene's first frames.
  const back = await waitForDump(page, 'the farm settled', (s) => s.frame >= opened.frame + 30);
  assert.equal(back.SceneLoader.toLoad, 1, 'the loader opened the farm again, not the first-run screen');
  assert.ok(flatDistance(saved, farmerAt(back)) < 0.25,
    `the farmer was saved at ${saved} and came back at ${farmerAt(back)}`);
  assert.ok(flatDistance(start, farmerAt(back)) > 1.0, 'the farmer came back where it walked to, not at the start');

  // ---- what the player sees is the farm, not a blank canvas ----
  await sleep(500);
  const png = await page.screenshot({ type: 'png' });
  await writeFile(join(site, 'farm-web.png'), png);
  const stats = await pictureStats(page, png);
  assert.ok(stats.colours >= 64 && stats.brightnessSpread > 10,
    `the screenshot looks blank: ${stats.colours} colours, brightness spread ${stats.brightnessSpread.toFixed(1)}`);

  assert.deepEqual(problems, [], 'the page reported no error');
});
