"""Printing documents through the host stand-in and rendering the spool files
with Ghostscript, for the render checks of several test areas."""
import os
import subprocess
import tempfile


class RenderWork:
    """A folder next to zeplorhost.exe holding the documents, the planned jobs,
    the spool files and their renders."""

    def __init__(self, wine_run, host, prefix):
        self.wine_run, self.host = os.path.abspath(wine_run), os.path.abspath(host)
        self.folder = tempfile.mkdtemp(prefix=prefix, dir=os.path.dirname(self.host))
        self.jobs = []

    def path(self, name):
        return os.path.join(self.folder, name)

    def write_document(self, name, bodies):
        """An A4 document with one page per PostScript body."""
        lines = ["%!PS-Adobe-3.0", "%%Pages: %d" % len(bodies), "%%BoundingBox: 0 0 595 842", "%%EndComments",
                 "%%BeginProlog", "%%EndProlog", "%%BeginSetup", "<< /PageSize [595 842] >> setpagedevice",
                 "%%EndSetup"]
        for number, body in enumerate(bodies, 1):
            lines += ["%%%%Page: %d %d" % (number, number), body, "showpage", "%%PageTrailer"]
        lines += ["%%Trailer", "%%EOF"]
        with open(self.path(name), "w") as out:
            out.write("\n".join(lines) + "\n")

    def print_job(self, document, spool, settings):
        self.jobs.append(" ".join(["print", document, spool] + settings))

    def command(self, *words):
        """Any other command of the stand-in, in its place among the jobs
        (its words parted by tabs, so a word may hold blanks)."""
        self.jobs.append("\t".join(words))

    def print_all(self):
        """Every planned job, in one run of the stand-in."""
        with open(self.path("jobs.txt"), "w") as out:
            out.write("\n".join(self.jobs) + "\n")
        subprocess.run([self.wine_run, self.host, "batch", "jobs.txt"], cwd=self.folder, check=True,
                       stdout=subprocess.DEVNULL)

    def postscript(self, spool):
        """The PostScript of a spool file without the PJL around it, as a file."""
        with open(self.path(spool), "rb") as f:
            data = f.read()
        start = data.find(b"%!PS-Adobe")
        end = data.rfind(b"%%EOF")
        ps = self.path(spool + ".ps")
        with open(ps, "wb") as f:
            f.write(data[start:end + 6] if end > start else data[start:])
        return ps

    def render(self, spool, resolution):
        """The sheets of a spool file as (width, height, bytes) grey images."""
        folder = self.path(spool + ".sheets")
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r%d" % resolution,
                        "-sOutputFile=" + os.path.join(folder, "%03d.pgm"), self.postscript(spool)], check=True)
        sheets = []
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            # P5, width, height and the largest value, with comment lines between.
            header = [line for line in raw.split(b"\n", 4)[:4] if not line.startswith(b"#")]
            width, height = (int(v) for v in header[1].split())
            sheets.append((width, height, raw[len(raw) - width * height:]))
        return sheets

    def png(self, spool, resolution, out):
        """A one-sheet spool file kept as a grey PNG."""
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray", "-r%d" % resolution,
                        "-sOutputFile=" + out, self.postscript(spool)], check=True)
