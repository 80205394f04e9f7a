// Serves the web bundle's folder over HTTP, for a phone on the same network or for the browser
// test. Usage: node web/serve.mjs FOLDER [PORT] [HOST]   (defaults: 8080, every interface)

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { networkInterfaces } from 'node:os';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Resolves once listening, with the server and the port it got (0 asks for a free one).
export function serve(folder, port = 8080, host = '0.0.0.0') {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      // Always the latest build: a phone that cached an old bundle would play the old game.
      response.writeHead(200, {
        'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end('not found');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done({ server, port: server.address().port }));
  });
}

function addresses() {
  return Object.values(networkInterfaces())
    .flat()
    .filter((entry) => entry && entry.family === 'IPv4' && !entry.internal)
    .map((entry) => entry.address);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080', host = '0.0.0.0'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT] [HOST]');
    process.exit(2);
  }
  const { port: listening } = await serve(folder, Number(port), host);
  console.log(`Serving ${resolve(folder)} on http://localhost:${listening}/`);
  for (const address of addresses()) {
    console.log(`  on a phone on the same network: http://${address}:${listening}/`);
  }
  console.log('Ctrl+C stops.');
}
