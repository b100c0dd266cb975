// Serves the browser build's page (index.html, furrowfield.js, .wasm, .data)
// from one folder on localhost only. `node tools/web/serve.mjs FOLDER [PORT]`,
// or imported by the browser test, which serves on a free port (0).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, extname, basename } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',  // WebAssembly.instantiateStreaming insists on it
  '.data': 'application/octet-stream',
};

// Resolves to the listening server; server.address().port is the port.
export function servePage(folder, port = 0) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const name = path === '/' ? 'index.html' : basename(path);
    const type = kTypes[extname(name)];
    if (!type || path.slice(1).includes('/') || path.includes('..')) {
      response.writeHead(404).end('not part of the page\n');
      return;
    }
    try {
      const body = await readFile(join(folder, name));
      response.writeHead(200, { 'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = 'build-web', port = '8080'] = process.argv.slice(2);
  const server = await servePage(folder, Number(port));
  console.log(`Furrowfield: http://localhost:${server.address().port}/ (Ctrl+C stops)`);
}
