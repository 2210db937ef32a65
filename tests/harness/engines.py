"""The browser engines the pages are tried in, each behind the face of harness.web_page:
Chromium over chromedriver and the DevTools protocol, Firefox ESR over WebDriver BiDi,
WebKitGTK over WebKitWebDriver."""

ENGINES = ("chromium", "firefox", "webkit")


def driver_class(engine):
    if engine == "chromium":
        from harness.web import WebDriver
        return WebDriver
    if engine == "firefox":
        from harness.web_firefox import FirefoxDriver
        return FirefoxDriver
    if engine == "webkit":
        from harness.web_webkit import WebKitDriver
        return WebKitDriver
    raise ValueError("no such engine: %r" % engine)


def open_page(engine, page, quiz, name, **options):
    """The page in a fresh browser of this engine, answerable; options as WebDriver's."""
    return driver_class(engine)(page, quiz, name, **options)
