// The browser build's tests: each serves build-web/ on 127.0.0.1, drives
// Debian's chromium headless through puppeteer-core and checks what a player
// or a script gets. `node web-test.js NAME` runs one (CTest runs each under
// the label "web"); the folders come from the environment:
//   SHUNT_WEB_SITE     the built page (build-web/)
//   SHUNT_NATIVE_BUILD the desktop build, for its tools and its reports
//   SHUNT_CHROMIUM     the browser, else chromium on PATH
"use strict";

const assert = require("assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve } = require("./serve");
const { cellPoint, waitForBoard } = require("./board-page");

const site = process.env.SHUNT_WEB_SITE;
const native = process.env.SHUNT_NATIVE_BUILD;
const source = path.resolve(__dirname, "..", "..");
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The desktop's offscreen screen, so a script's points land where they do there.
const DESKTOP = { width: 576, height: 1024, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

function findChromium() {
  if (process.env.SHUNT_CHROMIUM) return process.env.SHUNT_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium (scripts/setup --web does) or set SHUNT_CHROMIUM");
}

async function launch() {
  const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--autoplay-policy=user-gesture-required"];
  // Chromium's sandbox refuses to start as root, as CI runs.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args });
}

async function open(browser, base, query, device) {
  const page = await browser.newPage();
  await page.emulate({ viewport: device, userAgent: device.isMobile ? "Mozilla/5.0 (Linux; Android 14) Mobile" : "" });
  page.on("pageerror", (error) => console.log("page error: " + error.message));
  await page.goto(base + "index.html" + query, { waitUntil: "load" });
  return page;
}

// A script through the address, to its end: the page's report and exit status.
async function runScript(browser, base, script, query, device) {
  const name = "script-" + Math.random().toString(36).slice(2) + ".txt";
  fs.writeFileSync(path.join(site, name), script);
  try {
    const page = await open(browser, base, "?script=" + name + query, device);
    await page.waitForFunction(() => window.shuntExitStatus !== undefined, { timeout: 240000, polling: 200 });
    const result = await page.evaluate(() => ({ status: window.shuntExitStatus, report: window.shuntReport,
                                                pre: document.getElementById("shunt-report").textContent }));
    return { page, ...result };
  } finally {
    fs.unlinkSync(path.join(site, name));
  }
}

function tool(...args) {
  return execFileSync(path.join(native, "app", "shunt-tool", "shunt-tool"), args, { cwd: source, encoding: "utf8" });
}

function levelFile(id) { return path.join(source, "Assets", "Resources", "Levels", id + ".bytes"); }

// The stored solution as drags from cell to cell, as a finger makes them.
function solutionDrags(id) {
  const level = JSON.parse(tool("show", levelFile(id), "--json"));
  const at = new Map(level.blocks.map((b) => [b.id, [b.row, b.col]]));
  const delta = { Left: [0, -1], Right: [0, 1], Up: [-1, 0], Down: [1, 0] };
  return level.moves.map(([block, direction, cells]) => {
    const [row, col] = at.get(block);
    const to = [row + delta[direction][0] * cells, col + delta[direction][1] * cells];
    at.set(block, to);
    return { from: [row, col], to };
  });
}

// The desktop's report of the same script, run offscreen.
function desktopReport(script, args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "shunt-web-test-"));
  try {
    fs.writeFileSync(path.join(dir, "script.txt"), script);
    execFileSync(path.join(native, "app", "shunt", "shunt"),
                 ["--headless", "--data-dir", path.join(dir, "data"), "--input-script", path.join(dir, "script.txt"),
                  "--report", path.join(dir, "report.json"), ...args],
                 { cwd: source, env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } });
    return JSON.parse(fs.readFileSync(path.join(dir, "report.json"), "utf8"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function dragScript(id) {
  let script = "wait 1\nexpect-state Game\n";
  for (const { from, to } of solutionDrags(id)) script += `drag-cell ${from.join(" ")} ${to.join(" ")}\n`;
  return script + "wait 1.5\nexpect-state Result\n";
}

const TO_THE_BROWSER = "wait 6.5\nclick-object ClaimButton\nwait 3\nexpect-state Start\n" +
                       "drag 288 647 20 647 0.4\nwait 0.5\nexpect-state Level\nclick 288 318\nwait 1\n";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const tests = {
  // A finger plays level 1 to the win; after a reload the level browser
  // shows its three stars.
  async TouchWinsLevelOneAndAReloadKeepsTheStars(browser, base) {
    const profile = "touch" + Date.now();
    const page = await open(browser, base, "?level=1&profile=" + profile, PHONE);
    await waitForBoard(page);
    await sleep(1500);  // the level's ready time
    // Turned to landscape and back, the canvas follows at the device's pixels.
    for (const device of [{ ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true }, PHONE]) {
      await page.setViewport(device);
      await sleep(700);
      const size = await page.evaluate(() => [document.getElementById("canvas").width,
                                              document.getElementById("canvas").height]);
      assert.deepStrictEqual(size, [device.width * device.deviceScaleFactor, device.height * device.deviceScaleFactor]);
    }
    const point = (cell) => cellPoint(page, cell);
    for (const { from, to } of solutionDrags(1)) {
      const [x1, y1] = await point(from), [x2, y2] = await point(to);
      await page.touchscreen.touchStart(x1, y1);
      for (let i = 1; i <= 12; ++i) {
        await page.touchscreen.touchMove(x1 + (x2 - x1) * i / 12, y1 + (y2 - y1) * i / 12);
        await sleep(16);
      }
      await page.touchscreen.touchEnd();
      await sleep(700);
    }
    await sleep(2500);  // the win, saved
    await page.close();
    const { status, report } = await runScript(browser, base, TO_THE_BROWSER, "&profile=" + profile, DESKTOP);
    assert.strictEqual(status, 0);
    assert.deepStrictEqual(report.level_icons[0], { level: 1, stars: 3, best: true, locked: false });
    assert.strictEqual(report.level_icons[1].locked, false, "level 2 is open");
  },

  // The title screen is drawn in the page: a picture with the game's colours.
  async TheTitleScreenIsARealPicture(browser, base) {
    const script = "wait 6.5\nclick-object ClaimButton\nwait 3\nexpect-state Start\nwait 1\n";
    const { page, status, report } = await runScript(browser, base, script, "&profile=title" + Date.now(), PHONE);
    assert.strictEqual(status, 0);
    assert.strictEqual(report.state, "Start");
    const png = await page.screenshot({ encoding: "base64" });
    const colours = await page.evaluate(async (data) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const seen = new Set();
      let lit = 0;
      for (let i = 0; i < pixels.length; i += 4 * 7) {
        seen.add((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | pixels[i + 2] >> 3);
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 90) ++lit;
      }
      return { distinct: seen.size, litShare: lit / (pixels.length / 28), width: image.width };
    }, png);
    assert.strictEqual(colours.width, PHONE.width * PHONE.deviceScaleFactor, "drawn at the device's pixels");
    assert.ok(colours.distinct > 200, "a picture, not a blank: " + JSON.stringify(colours));
    assert.ok(colours.litShare > 0.5, "the screen is lit: " + JSON.stringify(colours));
  },

  // A script through the address reports what the desktop reports.
  async AScriptReportsAsTheDesktopDoes(browser, base) {
    for (const id of [2, 3]) {
      const script = dragScript(id);
      const { status, report, pre } = await runScript(browser, base, script, `&level=${id}&profile=same${id}${Date.now()}`,
                                                      DESKTOP);
      assert.strictEqual(status, 0);
      assert.deepStrictEqual(JSON.parse(pre), report);
      assert.deepStrictEqual(report, desktopReport(script, ["--level", String(id)]), "level " + id);
      assert.strictEqual(report.result, "Win");
    }
  },

  // A hint off the stored path is searched in the page, which has no
  // threads, and guides the same shortest way on as on the desktop: level 3
  // with block 2 moved first (the stored solution moves block 3 first); the
  // guide spends an item and goes on with block 2.
  async AHintOffThePathIsSearchedInThePage(browser, base) {
    const script = "wait 1\nexpect-state Game\ndrag-cell 3 4 2 4\nwait 0.3\nkey h\nwait 1\n" +
                   "drag-cell 2 4 1 4\ndrag-cell 3 3 1 3\ndrag-cell 2 1 2 4\nwait 1.5\nexpect-state Result\n";
    const { status, report } = await runScript(browser, base, script, "&level=3&profile=hint" + Date.now(), DESKTOP);
    const desktop = desktopReport(script, ["--level", "3"]);
    assert.strictEqual(desktop.result, "Win");
    assert.strictEqual(desktop.moves, 3, "the guided way: block 2 goes on, then block 3, then the red block");
    assert.strictEqual(status, 0);
    assert.deepStrictEqual(report, desktop);
  },

  // The solver in the page is the desktop's: shipped levels of every size,
  // short and long, solved exactly there give the desktop tool's answers.
  async ShippedLevelsSolveInThePageAsOnTheDesktop(browser, base) {
    const page = await open(browser, base, "?level=1&profile=solve" + Date.now(), DESKTOP);
    await waitForBoard(page);
    for (const id of [1, 120, 300, 420, 500, 576]) {
      const inPage = await page.evaluate((level) => JSON.parse(Module.UTF8ToString(Module._shunt_web_solve(level))), id);
      const desktop = JSON.parse(tool("solve", levelFile(id), "--exact", "--json").split("\n")[0]);
      assert.strictEqual(desktop.outcome, "solved", "level " + id);
      const { solvable, count, visited, moves } = desktop;
      assert.deepStrictEqual(inPage, { solved: solvable, count, visited, moves }, "level " + id);
    }
  },

  // Another tab brought to the front hides the page, which then gets no
  // frames: the game pauses and saves at once (the online time, saved only
  // on losing focus, is in the browser's storage), and plays on when shown.
  async AHiddenTabPausesAndSaves(browser, base) {
    const profile = "hidden" + Date.now();
    const page = await open(browser, base, "?level=1&profile=" + profile, PHONE);
    await waitForBoard(page);
    await sleep(3000);
    const stored = () => page.evaluate((file) => new Promise((resolve, reject) => {
      const opened = indexedDB.open("/data");
      opened.onerror = () => reject(opened.error);
      opened.onsuccess = () => {
        const read = opened.result.transaction("FILE_DATA").objectStore("FILE_DATA").get(file);
        read.onerror = () => reject(read.error);
        read.onsuccess = () => {
          opened.result.close();
          resolve(read.result && read.result.contents ? Array.from(read.result.contents) : null);
        };
      };
    }), "/data/profiles/" + profile + "/prefs.txt");
    const onlineTime = (bytes) => {
      const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "shunt-web-test-")), "prefs.txt");
      try {
        fs.writeFileSync(file, Buffer.from(bytes));
        return Number(tool("prefs", "get", "TotalOnlineTime", "--file", file).trim());
      } catch (error) {
        return null;  // the key is not there
      } finally {
        fs.rmSync(path.dirname(file), { recursive: true, force: true });
      }
    };
    const before = await stored();
    assert.ok(before, "the level's start was saved");
    assert.strictEqual(onlineTime(before), null, "the online time is saved on losing focus only");
    const other = await browser.newPage();
    await other.bringToFront();
    assert.strictEqual(await page.evaluate(() => document.visibilityState), "hidden");
    await sleep(1000);
    const hidden = await stored();
    assert.ok(hidden && onlineTime(hidden) >= 2, "saved when hidden, with the time played: " + onlineTime(hidden));
    await page.evaluate(() => { window.shuntFrameTimes = []; });
    await sleep(1000);
    assert.ok(await page.evaluate(() => window.shuntFrameTimes.length) <= 2, "no frames while hidden");
    await page.bringToFront();
    // A loaded machine draws this page's frames slowly; a few will do.
    await page.waitForFunction(() => window.shuntFrameTimes.length > 5, { timeout: 30000, polling: 200 });
  },

  // After a first visit the service worker holds the page: with the server
  // gone, a reload still starts the game and opens the level.
  async AReloadWithoutTheServerStartsFromTheServiceWorker(browser, base, server) {
    const page = await open(browser, base, "?level=1&profile=offline" + Date.now(), PHONE);
    await waitForBoard(page);
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
                               { timeout: 60000, polling: 200 });
    server.close();
    server.closeAllConnections();
    const refused = await fetch(base + "index.html").then(() => false, () => true);
    assert.ok(refused, "the server is gone");
    await page.reload({ waitUntil: "load" });
    assert.ok(await page.evaluate(() => !!document.getElementById("canvas")), "the page, not the browser's error page");
    await waitForBoard(page);
    assert.ok(await page.evaluate(() => window.shuntFirstFrameAt > 0), "drawn offline");
  },
};

async function main() {
  const name = process.argv[2];
  if (!tests[name]) {
    console.error("usage: node web-test.js " + Object.keys(tests).join("|"));
    process.exit(2);
  }
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    await tests[name](browser, base, server);
    console.log(name + ": passed");
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error && error.stack ? error.stack : error);
  process.exit(1);
});
