"""Stand-in for the Tarnwatch server's web API, used by the client's tests and demo runs."""
