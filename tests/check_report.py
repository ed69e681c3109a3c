"""How the Python checks report, as the other checks do: a line for each
check, "ok   what" or "FAIL what: its problems", then how many passed."""


class Report:
    def __init__(self, name):
        self.name = name
        self.passed = 0
        self.failed = 0

    def check(self, what, problems):
        """Reports one check by its problems, none when it passed; tells
        whether it passed."""
        if problems:
            self.failed += 1
            print(f"FAIL {what}: " + "; ".join(problems))
        else:
            self.passed += 1
            print(f"ok   {what}")
        return not problems

    def summary(self, how=""):
        """Prints how many passed, and how they ran; tells whether all did."""
        print(f"{self.name}: {self.passed} of {self.passed + self.failed} passed{how}")
        return self.failed == 0
