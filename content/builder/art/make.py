"""Builds every picture of the pack: the atlases (a PNG and a plist each) and the loose picture files,
at 1x under res/ and at 2x under res2x/ with the same names.

A job is one atlas or one file. Jobs run in a process pool; each remembers a digest of its frames and
of the drawing code, so a second build with nothing changed renders nothing.
"""
import concurrent.futures
import hashlib
import io
import multiprocessing
import os

import cairo

from . import catalogue, frames, icons, tables_art
from .frames import SCALES, Frame

HERE = os.path.dirname(os.path.abspath(__file__))
SECOND_ROOT = "res2x"


class Job:
    def __init__(self, kind, name, items):
        self.kind, self.name, self.items = kind, name, items  # "atlas": frames; "file": one frame

    def outputs(self):
        if self.kind == "atlas":
            return [self.name + ".png", self.name + ".plist"]
        return [self.name]

    def key(self):
        return (self.kind, self.name, tuple(fr.key() for fr in sorted(self.items, key=lambda fr: fr.name)))


def all_jobs(tables):
    """Every atlas and file, from the fixed catalogue and from what the tables name."""
    atlases = {
        "exitGame": catalogue.exit_game(), "gamelogo": catalogue.gamelogo(), "gamelogo1": catalogue.gamelogo1(),
        "login": catalogue.login(), "publicbtn2": catalogue.publicbtn2(), "createhero": catalogue.createhero(),
        "loading": catalogue.loading(), "publicbtn": catalogue.publicbtn(), "publicbtn3": catalogue.publicbtn3(),
        "char": catalogue.char(),
        "systemui": catalogue.systemui(), "publicback": catalogue.publicback(),
        "publicback2": catalogue.publicback2(), "fight1": catalogue.fight1(), "battle": catalogue.battle(),
        "diceframedot": catalogue.diceframedot(), "mapimage": catalogue.mapimage(),
    }
    for name, items in tables_art.atlases(tables).items():
        atlases.setdefault(name, []).extend(items)
    jobs = [Job("atlas", name, items) for name, items in sorted(atlases.items())]
    files = catalogue.loose_files() + tables_art.files(tables)
    from . import board, glyphs
    files += board.tile_files() + glyphs.files()
    for path, w, h, painter, kw in files:
        jobs.append(Job("file", path, [Frame(path, w, h, painter, kw)]))
    return jobs


def code_digest():
    h = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py"):
            with open(os.path.join(HERE, name), "rb") as f:
                h.update(name.encode() + b"\0" + f.read())
    h.update(icons.VERSION.encode())
    return h.hexdigest()


def _png(surface):
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


def run(job, sheets):
    """Renders one job at both scales: {(root, name): bytes}."""
    out = {}
    if job.kind == "atlas":
        size, spots = frames.pack(job.items)
        texture = os.path.basename(job.name) + ".png"
        for scale in SCALES:
            root = "res" if scale == 1 else SECOND_ROOT
            out[(root, job.name + ".png")] = _png(frames.atlas_picture(job.items, spots, size, scale))
            out[(root, job.name + ".plist")] = frames.plist(job.items, spots, size, scale, texture).encode()
    else:
        fr = job.items[0]
        for scale in SCALES:
            root = "res" if scale == 1 else SECOND_ROOT
            out[(root, job.name)] = _png(frames.render(fr, scale))
    if sheets:
        out[("sheets", job.name.replace("/", "_") + ".png")] = _png(contact_sheet(job))
    return out


def contact_sheet(job):
    """The frames at 1x on a chequered ground, each with its name, for looking at."""
    items = sorted(job.items, key=lambda fr: fr.name)
    cell_w = max(140, min(420, max(fr.w for fr in items) + 8))
    cols = max(1, min(len(items), 1400 // cell_w))
    rows = []
    for i in range(0, len(items), cols):
        rows.append(items[i:i + cols])
    def shown(fr):
        return min(1.0, (cell_w - 8) / fr.w, 480 / fr.h)

    heights = [int(max(fr.h * shown(fr) for fr in row)) + 22 for row in rows]
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, cols * cell_w, sum(heights))
    cr = cairo.Context(s)
    cr.set_source_rgb(0.55, 0.58, 0.52)
    cr.paint()
    y = 0
    for row, rh in zip(rows, heights):
        for c, fr in enumerate(row):
            x = c * cell_w
            scale = shown(fr)
            cr.save()
            cr.rectangle(x + 4, y + 2, fr.w * scale, fr.h * scale)
            cr.set_source_rgb(0.42, 0.45, 0.40)
            cr.fill()
            cr.translate(x + 4, y + 2)
            cr.scale(scale, scale)
            cr.set_source_surface(frames.render(fr, 1), 0, 0)
            cr.paint()
            cr.restore()
            cr.set_source_rgb(0, 0, 0)
            cr.select_font_face("Roboto Condensed")
            cr.set_font_size(11)
            cr.move_to(x + 4, y + rh - 6)
            cr.show_text(f"{fr.name} {fr.w}x{fr.h}"[:60])
        y += rh
    return s


def _init(folder):
    icons.set_folder(folder)


def check_painters(jobs, problems):
    for job in jobs:
        names = [fr.name for fr in job.items]
        for name in sorted({n for n in names if names.count(n) > 1}):
            problems.add("content/builder/art", 0, f"{job.name}: two frames are named {name}")
        for fr in job.items:
            try:
                frames.painter(fr.painter)
            except (AttributeError, ImportError, ValueError):
                problems.add("content/builder/art", 0, f"{job.name}: frame {fr.name} names no painter '{fr.painter}'")


def build(pack, out_root, tables, problems, sheets=False, workers=None):
    folder = os.path.join(out_root, ".icons")
    icons.install(folder)
    icons.set_folder(folder)
    jobs = all_jobs(tables)
    check_painters(jobs, problems)
    tables_art.check(tables, jobs, problems)
    problems.raise_any()
    second = type(pack)(os.path.join(out_root, SECOND_ROOT))
    sheet_pack = type(pack)(os.path.join(out_root, "sheets"))
    roots = {"res": pack, SECOND_ROOT: second, "sheets": sheet_pack}
    digests = os.path.join(out_root, ".art")
    os.makedirs(digests, exist_ok=True)
    code = code_digest()
    todo = []
    for job in jobs:
        digest = hashlib.sha256((code + repr(job.key())).encode()).hexdigest()
        mark = os.path.join(digests, job.name.replace("/", "_") + ".sha")
        done = all(os.path.exists(os.path.join(out_root, root, name))
                   for name in job.outputs() for root in ("res", SECOND_ROOT))
        if sheets:
            done = done and os.path.exists(os.path.join(out_root, "sheets", job.name.replace("/", "_") + ".png"))
        try:
            with open(mark) as f:
                same = f.read() == digest
        except FileNotFoundError:
            same = False
        for name in job.outputs():
            pack.written.add(name)
            second.written.add(name)
        if not (same and done):
            todo.append((job, mark, digest))
    if not todo:
        return jobs
    workers = workers or int(os.environ.get("BANNERS_JOBS", "0") or 0) or os.cpu_count() or 1
    # the heaviest first, so that the pool ends together
    todo.sort(key=lambda t: -sum(fr.w * fr.h for fr in t[0].items))
    ctx = multiprocessing.get_context("fork")
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers, mp_context=ctx, initializer=_init,
                                                initargs=(folder,)) as pool:
        futures = {pool.submit(run, job, sheets): (job, mark, digest) for job, mark, digest in todo}
        for future in concurrent.futures.as_completed(futures):
            job, mark, digest = futures[future]
            for (root, name), data in future.result().items():
                roots[root].write(name, data)
            with open(mark, "w") as f:
                f.write(digest)
    return jobs
