// Serves a folder of static files on 127.0.0.1 (scripts/serve-web.sh, and the page's tests),
// with the types browsers need: the program's .wasm as application/wasm, so that it compiles
// as it downloads.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.txt': 'text/plain; charset=utf-8',
};

// Answers GET and HEAD for the files under root; every other path, or one that climbs out of
// root, is not found. extra(path) may answer a path first (tests serve their scripts so).
export function serve(root, { host = '127.0.0.1', port = 0, extra = () => null } = {}) {
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      if (request.method !== 'GET' && request.method !== 'HEAD') throw new Error('method');
      let body = extra(path);
      let file = path;
      if (body === null) {
        file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (!file.startsWith(normalize(root) + sep) || !(await stat(file)).isFile()) throw new Error('not found');
        body = await readFile(file);
      }
      response.writeHead(200, {
        'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  const server = await serve(root, { port: Number(port) });
  console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends it)`);
}
