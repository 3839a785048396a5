'use strict';
// A static file server for the browser build, on 127.0.0.1 only. Each mount maps a URL prefix to a
// folder; a request resolving outside its folder, a folder itself or anything but GET/HEAD is
// refused. Nothing is cached, so a rebuilt page is what the next load gets.
//   node tests/web/serve.js DIR [--port N]    (port 0 picks a free one; the URL is printed)
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.script': 'text/plain; charset=utf-8',
  '.ico': 'image/x-icon',
};

// The file a URL path names under one of the mounts, or null.
function resolve(mounts, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  // Longest prefix first, so '/t/' wins over '/'.
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  for (const prefix of prefixes) {
    if (!decoded.startsWith(prefix)) continue;
    const root = path.resolve(mounts[prefix]);
    const file = path.resolve(root, '.' + path.sep + decoded.slice(prefix.length));
    if (file !== root && !file.startsWith(root + path.sep)) return null;
    return file;
  }
  return null;
}

function startServer({mounts, port = 0, host = '127.0.0.1', quiet = true}) {
  const server = http.createServer((req, res) => {
    const send = (status, body) => {
      res.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store'});
      res.end(req.method === 'HEAD' ? undefined : body);
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, 'method not allowed\n');
    const urlPath = new URL(req.url, 'http://127.0.0.1').pathname;
    let file = resolve(mounts, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
    if (file === null) return send(403, 'forbidden\n');
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) return send(404, 'not found\n');
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-store',
      });
      if (req.method === 'HEAD') return res.end();
      fs.createReadStream(file).pipe(res);
      if (!quiet) console.log(`${req.method} ${urlPath} 200`);
    });
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolvePromise({server, url: `http://${host}:${address.port}/`, close: () => new Promise((r) => server.close(r))});
    });
  });
}

module.exports = {startServer, resolve};

if (require.main === module) {
  const args = process.argv.slice(2);
  let dir = null;
  let port = 8080;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') {
      port = Number(args[++i]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) {
        console.error(`serve: bad port '${args[i]}'`);
        process.exit(2);
      }
    } else if (dir === null) {
      dir = args[i];
    } else {
      console.error('usage: serve.js DIR [--port N]');
      process.exit(2);
    }
  }
  if (dir === null || !fs.existsSync(dir) || !fs.statSync(dir).isDirectory()) {
    console.error(`serve: no folder '${dir}' (build the game first: ./web)`);
    process.exit(1);
  }
  startServer({mounts: {'/': dir}, port, quiet: false}).then(
      ({url}) => console.log(`serving ${path.resolve(dir)} on ${url} (open ${url}vora.html)`),
      (err) => {
        console.error(`serve: ${err.message}`);
        process.exit(1);
      });
}
