// The leak check runs when the process ends, after SDL and the GL driver have unloaded the libraries that they opened.
// Whatever those libraries still held then reads as leaked from an unknown module, and no suppression can name it.
// Keeping every library loaded leaves their memory reachable, and names the few real leaks of the system's own
// libraries, which tests/platform/system-leaks.supp lists.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
