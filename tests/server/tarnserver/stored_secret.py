"""A stored password never leaves the server. Where a window loads a password into its form
and sends the form back whole, a reply carries this placeholder in its place, and a save that
sends the placeholder back keeps what is stored."""
PLACEHOLDER = "########"


def shown(stored):
    """What a reply carries for a stored password: the placeholder, or "" when none is stored."""
    return PLACEHOLDER if stored else ""


def kept(sent, stored):
    """The password to store after a save that sent this one."""
    return stored if sent == PLACEHOLDER else sent
