#!/usr/bin/env python3
"""Hostile clients against a real velanto-localserver on loopback, each beside what another user sees
meanwhile. Every figure is printed with its limit; the last lines are "name figure limit", and the exit
status says whether every figure kept below its limit and the large presentation came back whole."""

import hashlib
import json
import os
import re
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SERVER = sys.argv[1]
HOST = "127.0.0.1"
figures = []


def sha512(text):
    return hashlib.sha512(text.encode()).hexdigest()


def connect(port, source=HOST, timeout=30):
    client = socket.create_connection((HOST, port), timeout=timeout, source_address=(source, 0))
    client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return client


def receive_all(client):
    data = b""
    try:
        while True:
            piece = client.recv(1 << 20)
            if not piece:
                break
            data += piece
    except OSError:
        pass
    return data


def post(port, path, body, kind="application/json", source=HOST, timeout=300):
    """Sends one request on a connection of its own and gives the answer's body."""
    client = connect(port, source, timeout)
    head = (f"POST {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: {kind}\r\n"
            f"Content-Length: {len(body)}\r\n\r\n").encode()
    try:
        client.sendall(head + body if len(body) < (1 << 20) else head)
        if len(body) >= (1 << 20):
            client.sendall(body)
    except OSError:
        pass
    answer = receive_all(client)
    client.close()
    return answer.partition(b"\r\n\r\n")[2]


def health_check_ms(port, source=HOST):
    start = time.monotonic()
    try:
        client = connect(port, source, timeout=20)
        client.sendall(b"GET /test_endpoint.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        answer = receive_all(client)
        client.close()
    except OSError:
        answer = b""
    return (time.monotonic() - start) * 1000 if answer.startswith(b"HTTP/1.1 200") else float("inf")


def figure(name, value, limit, note):
    print(f"{name}: {value:.1f} (limit {limit}) {note}")
    figures.append((name, value, limit))


def peak_resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1)) / 1024


def reset_peak(pid):
    with open(f"/proc/{pid}/clear_refs", "w") as refs:
        refs.write("5")


class Server:
    def __init__(self, folder):
        self.config = os.path.join(folder, "settings.json")
        self.database = os.path.join(folder, "data.sqlite")
        setup = subprocess.run([SERVER, "setup", "--config", self.config, "--database", self.database],
                               capture_output=True, text=True, check=True, stdin=subprocess.DEVNULL)
        self.admin_password = setup.stdout.rsplit("shown only this once: ", 1)[1].strip()
        self.other_password = "other secret"
        subprocess.run([SERVER, "add-user", "--config", self.config, "--database", self.database, "--mail",
                        "other@localhost", "--team", "1"], input=self.other_password + "\n", text=True,
                       check=True, capture_output=True)
        with open(self.config) as settings:
            secrets = json.load(settings)
        self.salt = secrets["LoginSalt"]
        self.application = sha512(secrets["RuneToken"])
        self.process = subprocess.Popen([SERVER, "serve", "--config", self.config, "--database", self.database,
                                         "--port", "0", "--wfs-timeout", "10"], stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline().rsplit(":", 1)[1])

    def sign_in(self, mail, password, source=HOST):
        form = f"mail={mail.replace('@', '%40')}&pass={sha512(password + self.salt)}".encode()
        answer = post(self.port, "/rest.php", form, "application/x-www-form-urlencoded", source)
        return json.loads(answer) if answer.startswith(b"{") else None

    def credentials(self, login):
        return {"SessionToken": login["session_token"], "UserId": login["user_id"],
                "UserToken": login["user_token"], "ApplicationId": self.application}

    def stop(self):
        self.process.terminate()
        self.process.wait()


def slow_headers(server):
    stop = threading.Event()
    clients = []
    for _ in range(20):
        client = connect(server.port)
        client.sendall(b"POST /api/present/get HTTP/1.1\r\nHost: x\r\n")
        clients.append(client)

    def trickle():
        line = 0
        while not stop.wait(2):
            for client in clients:
                try:
                    client.sendall(f"X-Slow-{line}: x\r\n".encode())
                except OSError:
                    pass
            line += 1

    trickler = threading.Thread(target=trickle)
    trickler.start()
    time.sleep(0.5)
    times = []
    for _ in range(8):
        times.append(health_check_ms(server.port))
        time.sleep(0.5)
    stop.set()
    trickler.join()
    for client in clients:
        client.close()
    figure("slow_header_health_check_ms", max(times), 1000,
           "the slowest of 8 health checks while 20 connections send one header line each 2 s")

    silent = []
    for _ in range(40):
        client = connect(server.port)
        try:
            client.sendall(b"POST /api/present/get HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n")
        except OSError:
            pass
        silent.append(client)
    time.sleep(0.3)
    times = [health_check_ms(server.port, "127.0.0.2") for _ in range(8)]
    for client in silent:
        client.close()
    figure("silent_body_health_check_ms", max(times), 1000,
           "the slowest of 8 health checks from another address while 40 connections send a head and no body")


def large_bodies(server, path, note):
    body = b'{"ApplicationId":"x","Present":{"POIs":"' + b"x" * (200 << 20) + b'"}}'
    reset_peak(server.process.pid)
    answers = []
    senders = [threading.Thread(target=lambda index=index: answers.append(
        post(server.port, path, body, source=f"127.0.0.{10 + index}"))) for index in range(8)]
    for sender in senders:
        sender.start()
    for sender in senders:
        sender.join()
    refused = sum(b'"Number":30' in answer or b'"Number":4013' in answer for answer in answers)
    name = "peak_resident_mb_" + path.strip("/").replace("/", "_")
    figure(name, peak_resident_mb(server.process.pid), 1024, f"8 parallel unauthenticated 200 MB bodies to {path}, "
           f"{refused} of 8 refused ({note})")


def sign_in_flood(server, other, spread):
    stop = threading.Event()
    counts = [0]
    hashed_sources = spread

    def flood(index):
        source = f"127.0.2.{index + 1}" if hashed_sources else HOST
        guess = 0
        while not stop.is_set():
            mail = f"nobody{index}-{guess}@localhost" if spread else "admin@localhost"
            server.sign_in(mail, "wrong" + str(guess), source)
            counts[0] += 1
            guess += 1
            # Below the free failures of an address, so that every guess is hashed.
            if spread and guess >= 19:
                break

    flooders = [threading.Thread(target=flood, args=(index,)) for index in range(12)]
    for flooder in flooders:
        flooder.start()
    time.sleep(0.3)
    started = time.monotonic()
    times = []
    listing = json.dumps(server.credentials(other)).encode()
    while time.monotonic() - started < 4:
        start = time.monotonic()
        answer = post(server.port, "/api/present/infolistV2", listing, source="127.0.0.3")
        times.append((time.monotonic() - start) * 1000)
        if b'"Number":0' not in answer:
            print("the other user's request failed:", answer[:200])
            times[-1] = float("inf")
    rate = counts[0] / (time.monotonic() - started + 0.3)
    stop.set()
    for flooder in flooders:
        flooder.join()
    if spread:
        figure("sign_in_flood_hashed_other_user_median_ms", statistics.median(times), 150,
               f"12 threads from 12 addresses, each guess hashed ({rate:.0f} sign-ins answered a second)")
    else:
        figure("sign_in_flood_other_user_median_ms", statistics.median(times), 150,
               f"12 threads of wrong passwords from one address ({rate:.0f} sign-ins answered a second)")


def large_presentation(server, admin):
    credentials = server.credentials(admin)
    scene = json.loads(post(server.port, "/api/scene/new", json.dumps({**credentials, "Name": "Import"}).encode()))
    markers = [{"Name": f"Point {index}", "Lat": index * 1e-5, "Lon": 30 + index * 1e-5, "Notes": "n" * 150}
               for index in range(750_000)]
    map_data = json.dumps({"obj": {"MapMarkers": markers}})
    present = {"Name": "Large import", "RootGroup": {"Groups": [{"Scenes": [
        {"Id": scene["Id"], "Name": "Import", "MapData": map_data}]}]}}
    body = json.dumps({**credentials, "Present": present}).encode()
    reset_peak(server.process.pid)
    start = time.monotonic()
    saved = json.loads(post(server.port, "/api/present/add", body))
    present_id = saved["PresentInfo"]["Id"]
    read = json.loads(post(server.port, "/api/present/get", json.dumps({**credentials, "PresentId": present_id}).encode()))
    seconds = time.monotonic() - start
    back = read["Present"]["RootGroup"]["Groups"][0]["Scenes"][0]["MapData"]
    is_whole = back == map_data
    figure("presentation_save_and_read_back_s", seconds if is_whole else float("inf"), 120,
           f"a presentation of {len(body) / 1e6:.0f} MB saved and read back "
           + ("whole" if is_whole else "CHANGED")
           + f", the server's peak meanwhile {peak_resident_mb(server.process.pid):.0f} MB")


def other_user_times_beside(server, other, askers, stop):
    """Milliseconds of another user's list, asked for 4 s while `askers` run, until `stop` is set."""
    for asker in askers:
        asker.start()
    time.sleep(0.3)
    times = []
    listing = json.dumps(server.credentials(other)).encode()
    started = time.monotonic()
    while time.monotonic() - started < 4:
        start = time.monotonic()
        post(server.port, "/api/present/infolistV2", listing, source="127.0.0.3")
        times.append((time.monotonic() - start) * 1000)
        time.sleep(0.1)
    stop.set()
    for asker in askers:
        asker.join()
    return times


def huge_answers(server, admin, other):
    credentials = server.credentials(admin)
    scene = json.loads(post(server.port, "/api/scene/new", json.dumps({**credentials, "Name": "Import"}).encode()))
    map_data = json.dumps({"obj": {"Notes": "n" * (1 << 20)}})
    post(server.port, "/api/scene/update", json.dumps(
        {**credentials, "Scene": {"Id": scene["Id"], "Name": "Import", "MapData": map_data}}).encode())
    body = json.dumps({**credentials, "SceneIds": [scene["Id"]] * 800}).encode()
    stop = threading.Event()
    refused = [0, 0]

    def ask():
        while not stop.is_set():
            answer = post(server.port, "/api/scene/getlist", body, source="127.0.0.5")
            refused[0] += 1
            refused[1] += b'"Number":4013' in answer[:4096]

    reset_peak(server.process.pid)
    times = other_user_times_beside(server, other, [threading.Thread(target=ask) for _ in range(2)], stop)
    note = (f"{len(body) / 1000:.1f} KB naming a scene of 1 MB 800 times, from 2 threads: "
            f"{refused[1]} of {refused[0]} refused")
    figure("huge_answer_other_user_median_ms", statistics.median(times), 150, note)
    figure("huge_answer_peak_resident_mb", peak_resident_mb(server.process.pid), 1024, note)


def long_lists(server, admin, other):
    credentials = server.credentials(admin)
    present = json.loads(post(server.port, "/api/present/add",
                              json.dumps({**credentials, "Present": {"Name": "Tour"}}).encode()))["PresentInfo"]
    scene = json.loads(post(server.port, "/api/scene/new", json.dumps({**credentials, "Name": "Port"}).encode()))
    ids = list(range(10, 530_000))
    places = json.dumps([{"CacheId": 1, "Id": id} for id in ids[:180_000]])
    bodies = [("/api/present/shareV2", {"PresentId": present["Id"], "SharedUsers": ids}),
              ("/api/file/datalist", {"FileIds": ids}),
              ("/api/present/add", {"Present": {"Name": "Places", "POIs": places}}),
              ("/api/present/add", {"Present": {"Name": "Tree", "RootGroup": {"Scenes": [{"Id": scene["Id"]}] * 20_000}}})]
    bodies = [(path, json.dumps({**credentials, **fields}).encode()) for path, fields in bodies]
    stop = threading.Event()
    asked = [0]

    def ask():
        # One user who sends them over and over, one after the other.
        while not stop.is_set():
            path, body = bodies[asked[0] % len(bodies)]
            post(server.port, path, body, source="127.0.0.5")
            asked[0] += 1

    times = other_user_times_beside(server, other, [threading.Thread(target=ask)], stop)
    figure("long_lists_other_user_median_ms", statistics.median(times), 150,
           f"{asked[0]} shares, file lists and places naming half a million made-up ids, and trees showing one "
           "scene 20,000 times, one after the other")


def silent_wfs(server, admin, other):
    silent = socket.socket()
    silent.bind((HOST, 0))
    silent.listen(64)
    request = json.dumps({**server.credentials(admin), "Url": f"http://{HOST}:{silent.getsockname()[1]}/wfs",
                          "Version": "1.0.0"}).encode()
    callers = [threading.Thread(target=post, args=(server.port, "/api/wfs/featurelist", request),
                                kwargs={"source": f"127.0.0.{2 + index % 2}"}) for index in range(16)]
    for caller in callers:
        caller.start()
    time.sleep(0.3)
    listing = json.dumps(server.credentials(other)).encode()
    times = []
    for _ in range(5):
        start = time.monotonic()
        answer = post(server.port, "/api/present/infolistV2", listing, source="127.0.0.4", timeout=20)
        times.append((time.monotonic() - start) * 1000 if b'"Number":0' in answer else float("inf"))
    for caller in callers:
        caller.join()
    silent.close()
    figure("silent_wfs_other_user_ms", max(times), 1000,
           "the slowest of 5 answers to another user while 16 calls from two addresses wait for a silent WFS service")


def main():
    with tempfile.TemporaryDirectory() as folder:
        server = Server(folder)
        try:
            admin = server.sign_in("admin@localhost", server.admin_password)
            other = server.sign_in("other@localhost", server.other_password)
            print(f"== server on port {server.port}, pid {server.process.pid}")
            slow_headers(server)
            large_bodies(server, "/api/present/get", "refused from the declared length")
            large_bodies(server, "/api/present/update", "read one at a time from each address, two at most")
            sign_in_flood(server, other, spread=False)
            sign_in_flood(server, other, spread=True)
            large_presentation(server, admin)
            huge_answers(server, admin, other)
            long_lists(server, admin, other)
            silent_wfs(server, admin, other)
        finally:
            server.stop()
    print()
    for name, value, limit in figures:
        print(name, f"{value:.1f}", limit)
    return 0 if all(value < limit for _, value, limit in figures) else 1


if __name__ == "__main__":
    sys.exit(main())
