"""wine as the Windows checks run it: wine64 and its server, found where
Debian puts them, and one prefix and one server for a whole check, since a
new one per run costs seconds."""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile


def find_tool(check, *names):
    """The first of the wine tools names found, on the path or in
    /usr/lib/wine; else the check ends, saying what to install."""
    for name in names:
        path = shutil.which(name) or shutil.which(name, path="/usr/lib/wine")
        if path:
            return path
    sys.exit(f"{check}: none of {', '.join(names)} found (apt-get install wine64)")


@contextlib.contextmanager
def prefix(check, **variables):
    """A fresh prefix in a folder of its own, made ready, with its server
    running until the check ends; gives wine, the folder and the
    environment to run wine in, with variables added."""
    wine = find_tool(check, "wine64", "wine")
    wineserver = find_tool(check, "wineserver64", "wineserver")
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all",
                   **variables)
        os.mkdir(env["WINEPREFIX"])
        subprocess.run([wineserver, "-p"], env=env, check=True)
        try:
            subprocess.run([wine, "wineboot", "-i"], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            yield wine, work, env
        finally:
            subprocess.run([wineserver, "-k"], env=env, check=False)
