// The browser build's three figures, measured in Debian's chromium headless
// on a phone-sized screen (bench/web/run-web-bench builds and runs it):
//   transfer  bytes a first visit downloads, gzip-compressed as a static
//             host sends them (goal: at most 6 MB);
//   first     navigation to the first frame drawn (goal: at most 3 s), and
//             to the title screen after the logo and the daily award;
//   drag      the work of one frame while a finger drags a block on an 8×8
//             level (goal: at most 8 ms), median and 95th percentile.
"use strict";

const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve } = require("../../web/tests/serve");

const site = process.env.SHUNT_WEB_SITE;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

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
  server.sent = 0;
  await page.goto(base + "index.html?profile=bench" + Date.now(), { waitUntil: "load" });
  await page.waitForFunction(() => window.shuntFirstFrameAt !== undefined, { timeout: 60000, polling: 20 });
  const first = await page.evaluate(() => window.shuntFirstFrameAt);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const transfer = server.sent;
  await page.close();

  // To the title: the logo's time and the award's claim, as a script plays them.
  const name = "bench-title.txt";
  fs.writeFileSync(path.join(site, name), "wait 6.5\nclick-object ClaimButton\nwait 3\nexpect-state Start\n");
  page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  await page.goto(base + "index.html?script=" + name + "&profile=benchtitle" + Date.now(), { waitUntil: "load" });
  await page.waitForFunction(() => window.shuntExitStatus !== undefined, { timeout: 120000, polling: 20 });
  const title = await page.evaluate(() => performance.now());
  fs.unlinkSync(path.join(site, name));
  await page.close();

  // Dragging on an 8×8 board: a finger goes back and forth over it for
  // three seconds while each frame's work is timed.
  const level = Number(process.env.SHUNT_BENCH_LEVEL || 400);
  page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  await page.goto(base + `index.html?level=${level}&profile=benchdrag` + Date.now(), { waitUntil: "load" });
  await page.waitForFunction(() => window.Module && Module._shunt_web_cell && Module._shunt_web_cell(0, 0, 0) >= 0,
                             { timeout: 60000, polling: 50 });
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const rect = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  await page.evaluate(() => { window.shuntFrameTimes = []; });
  const y = rect.y + rect.h * 0.5;
  await page.touchscreen.touchStart(rect.x + rect.w * 0.3, y);
  const until = Date.now() + 3000;
  for (let i = 0; Date.now() < until; ++i) {
    await page.touchscreen.touchMove(rect.x + rect.w * (0.3 + 0.4 * Math.abs(Math.sin(i / 20))), y);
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
    title_ms: Math.round(title),
    drag_level: level,
    drag_frames: times.length,
    drag_frame_median_ms: Number(percentile(times, 0.5).toFixed(2)),
    drag_frame_p95_ms: Number(percentile(times, 0.95).toFixed(2)),
  }, null, 2));
}

main().catch((error) => { console.error(error); process.exit(1); });
