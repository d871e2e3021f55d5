# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for Convai's character API over TLS, for
scripts/windows-installer-test.

    fake_convai.py <certificate chain PEM> <key PEM> <request log> <port>

Answers POST /character/getResponse with one fixed reply and appends every
request it gets to the log as a JSON line (method, path, headers, form
fields), so the test can tell what the installed program really sent.
"""
import email.parser
import email.policy
import http.server
import json
import ssl
import sys

chain, key, log_path, port = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])


def form_fields(content_type, body):
    if not content_type.startswith("multipart/form-data"):
        return {}
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + body)
    return {part.get_param("name", header="content-disposition"): part.get_content()
            for part in message.iter_parts()}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        record = {"method": "POST", "path": self.path, "headers": dict(self.headers),
                  "form": form_fields(self.headers.get("Content-Type", ""), body)}
        with open(log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(record) + "\n")
        if self.path == "/character/getResponse":
            self.answer(200, {"sessionID": "s1", "text": "Hello from the fake Convai"})
        else:
            self.answer(404, {"error": "not here"})

    def do_GET(self):
        with open(log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps({"method": "GET", "path": self.path}) + "\n")
        self.answer(404, {"error": "not here"})

    def answer(self, status, content):
        data = json.dumps(content).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(chain, key)
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("ready", flush=True)
server.serve_forever()
