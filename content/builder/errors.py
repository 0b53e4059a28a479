"""A refusal names the source file and the row (or line) where the content is wrong."""


class Refusal(Exception):
    def __init__(self, where, row, message):
        super().__init__(f"{where}:{row}: {message}" if row else f"{where}: {message}")
        self.where = where
        self.row = row


class Problems:
    """Collects every refusal of a build so that one run reports them all."""

    def __init__(self):
        self.items = []

    def add(self, where, row, message):
        self.items.append(Refusal(where, row, message))

    def raise_any(self):
        if self.items:
            raise BuildRefused(self.items)


class BuildRefused(Exception):
    def __init__(self, refusals):
        super().__init__("\n".join(str(r) for r in refusals))
        self.refusals = refusals
