#include "lists/relay.h"
