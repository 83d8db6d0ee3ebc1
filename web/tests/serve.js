// A static file server for the page's tests and benchmarks, on 127.0.0.1
// only, with the types a browser needs for the program.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
                ".png": "image/png", ".txt": "text/plain; charset=utf-8", ".json": "application/json" };

// Serves folder on the port (0: any free one); `sent` counts the bytes
// written, compressed as a static host would when the browser accepts gzip.
function serve(folder, port) {
  // Relative to where the server was started, as a command line gives it.
  const root = path.resolve(folder);
  const server = http.createServer((request, reply) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ""));
    const target = fs.existsSync(file) && fs.statSync(file).isDirectory() ? path.join(file, "index.html") : file;
    if (!target.startsWith(root) || !fs.existsSync(target)) {
      reply.writeHead(404);
      reply.end();
      return;
    }
    // As a static host does: the browser revalidates, and an unchanged file
    // comes back as a bodiless 304 (the service worker's install asks for
    // files the page has just loaded).
    const modified = fs.statSync(target).mtime.toUTCString();
    if (request.headers["if-modified-since"] === modified) {
      reply.writeHead(304, { "Last-Modified": modified, "Cache-Control": "no-cache" });
      reply.end();
      return;
    }
    let body = fs.readFileSync(target);
    const headers = { "Content-Type": TYPES[path.extname(target)] || "application/octet-stream",
                      "Cache-Control": "no-cache", "Last-Modified": modified };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      body = zlib.gzipSync(body, { level: 9 });
      headers["Content-Encoding"] = "gzip";
    }
    server.sent += body.length;
    reply.writeHead(200, headers);
    reply.end(body);
  });
  server.sent = 0;
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

module.exports = { serve };
