"""Writes pack files only when their bytes change, so that a second build touches nothing."""
import os


class Pack:
    def __init__(self, root):
        self.root = root
        self.written = set()

    def path(self, name):
        return os.path.join(self.root, name)

    def write(self, name, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        target = self.path(name)
        self.written.add(name)
        try:
            with open(target, "rb") as old:
                if old.read() == data:
                    return False
        except FileNotFoundError:
            pass
        os.makedirs(os.path.dirname(target), exist_ok=True)
        scratch = target + ".part"
        with open(scratch, "wb") as out:
            out.write(data)
        os.replace(scratch, target)
        return True
