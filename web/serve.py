#!/usr/bin/env python3
"""Serves the site as a plain static host does, with gzip for the browsers that take it: a
folder (default the current one) on 127.0.0.1:PORT. No cache headers: the site keeps itself
fresh. Usage: serve.py PORT [FOLDER]"""
import email.utils
import gzip
import http.server
import os
import sys

COMPRESSED = {".html", ".js", ".css", ".wasm", ".data", ".json", ".webmanifest", ".txt", ".svg"}


class Handler(http.server.SimpleHTTPRequestHandler):
    cache = {}  # path -> (mtime, gzip bytes)

    def compressed_path(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return None  # the base class redirects to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or os.path.splitext(path)[1] not in COMPRESSED:
            return None
        if "gzip" not in self.headers.get("Accept-Encoding", ""):
            return None
        return path

    def send_compressed(self, path, body):
        stat = os.stat(path)
        kept = self.cache.get(path)
        if kept is None or kept[0] != stat.st_mtime_ns:
            with open(path, "rb") as file:
                kept = (stat.st_mtime_ns, gzip.compress(file.read(), 6))
            self.cache[path] = kept
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(kept[1])))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.end_headers()
        if body:
            self.wfile.write(kept[1])

    def do_GET(self):
        path = self.compressed_path()
        if path is None:
            return super().do_GET()
        self.send_compressed(path, True)

    def do_HEAD(self):
        path = self.compressed_path()
        if path is None:
            return super().do_HEAD()
        self.send_compressed(path, False)


def main():
    if len(sys.argv) not in (2, 3) or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    folder = sys.argv[2] if len(sys.argv) == 3 else "."
    Handler.extensions_map = {**Handler.extensions_map, ".wasm": "application/wasm",
                              ".webmanifest": "application/manifest+json", ".js": "text/javascript"}
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
