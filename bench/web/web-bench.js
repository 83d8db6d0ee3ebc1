// The browser build's three figures, measured in Debian's chromium headless
// on a phone-sized screen (bench/web/run-web-bench builds and runs it):
//   transfer  bytes a first visit downloads, gzip-compressed as a static
//             host sends them (goal: at most 6 MB);
//   first     navigation to the first frame drawn (the logo);
//   title     navigation to the end of the first frame of the title screen
//             (goal: at most 3 s), in real time, on a player's second visit
//             of the day: the logo, then the title (the daily award was
//             claimed on the first). The logo's hold is part of it.
//   drag      the work of one frame while a finger drags a block on an 8×8
//             level (goal: at most 8 ms), median and 95th percentile.
"use strict";

const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve } = require("../../web/tests/serve");
const { cellPoint, waitForBoard } = require("../../web/tests/board-page");

const site = process.env.SHUNT_WEB_SITE;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Asks the page four times a second. The times are the page's own, so the
// asking need not be frequent, and must not be: asked every 20 ms, a page
// busy starting the program drew no frame at all in headless chromium.
async function until(page, condition, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(condition))) {
    if (Date.now() > end) throw new Error("timed out: " + condition);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

function percentile(sorted, p) { return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))]; }

async function main() {
  const chromium = process.env.SHUNT_CHROMIUM || "/usr/bin/chromium";
  const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;

  // A first visit: a fresh browser profile, everything from the server.
  let page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  page.on("pageerror", (error) => console.error("page error: " + error.message));
  server.sent = 0;
  await page.goto(base + "index.html?profile=bench" + Date.now(), { waitUntil: "load" });
  await until(page, () => window.shuntFirstFrameAt !== undefined);
  const first = await page.evaluate(() => window.shuntFirstFrameAt);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const transfer = server.sent;
  await page.close();

  // To the title: a first run claims the day's award (by script), then
  // plain visits with the same saves are timed to the end of the frame in
  // which the title screen begins (the menu logs its state as it changes;
  // the page's frame hook marks the end of that frame).
  const name = "bench-title.txt";
  const profile = "benchtitle" + Date.now();
  fs.writeFileSync(path.join(site, name), "wait 6.5\nclick-object ClaimButton\nwait 3\nexpect-state Start\n");
  page = await browser.newPage();
  await page.goto(base + "index.html?script=" + name + "&profile=" + profile, { waitUntil: "load" });
  await until(page, () => window.shuntExitStatus !== undefined, 240);
  fs.unlinkSync(path.join(site, name));
  await page.close();
  page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  await page.evaluateOnNewDocument(() => {
    // The game's log reaches the console through either call.
    for (const kind of ["log", "warn"]) {
      const write = console[kind];
      console[kind] = function (text) {
        if (window.benchTitleDrawnAt === undefined && String(text).includes("MenuMgr:ChangeState to Start")) {
          window.shuntFrameTimes = { push() { if (window.benchTitleDrawnAt === undefined) window.benchTitleDrawnAt = performance.now(); } };
        }
        return write.apply(this, arguments);
      };
    }
  });
  await page.goto(base + "index.html?profile=" + profile, { waitUntil: "load" });
  await until(page, () => window.benchTitleDrawnAt !== undefined);
  const title = await page.evaluate(() => window.benchTitleDrawnAt);
  await page.close();

  // Dragging on an 8×8 board: a finger goes back and forth over it for
  // three seconds while each frame's work is timed.
  const level = Number(process.env.SHUNT_BENCH_LEVEL || 400);
  page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  await page.goto(base + `index.html?level=${level}&profile=benchdrag` + Date.now(), { waitUntil: "load" });
  await waitForBoard(page);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  // The red block of level 400 sits at row 3, columns 0–1 with one free cell
  // on its right: the finger holds it and sweeps over the row beyond.
  const [row, col] = (process.env.SHUNT_BENCH_CELL || "3 1").split(" ").map(Number);
  const [x0, y] = await cellPoint(page, [row, col]);
  const [x1] = await cellPoint(page, [row, col + 3]);
  await page.evaluate(() => { window.shuntFrameTimes = []; });
  await page.touchscreen.touchStart(x0, y);
  const sweepEnd = Date.now() + 3000;
  for (let i = 0; Date.now() < sweepEnd; ++i) {
    await page.touchscreen.touchMove(x0 + (x1 - x0) * Math.abs(Math.sin(i / 20)), y);
    await new Promise((resolve) => setTimeout(resolve, 8));
  }
  await page.touchscreen.touchEnd();
  const times = (await page.evaluate(() => window.shuntFrameTimes)).sort((a, b) => a - b);
  await page.close();

  await browser.close();
  server.close();
  console.log(JSON.stringify({
    transfer_bytes: transfer,
    first_frame_ms: Math.round(first),
    title_second_visit_ms: Math.round(title),
    drag_level: level,
    drag_frames: times.length,
    drag_frame_median_ms: Number(percentile(times, 0.5).toFixed(2)),
    drag_frame_p95_ms: Number(percentile(times, 0.95).toFixed(2)),
  }, null, 2));
}

main().catch((error) => { console.error(error); process.exit(1); });
