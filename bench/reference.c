/* The same job in plain C, for comparison: the largest size, SIZE, and the
 * same prompt, PROMPT, both given by bench/startup; the same output, a
 * flush at every line end. */
#include <stdio.h>

int main(void)
{
	int a[SIZE + 1][SIZE + 1], n = SIZE, i, j, l, s;

	fputs(PROMPT, stdout);
	fflush(stdout);
	for (i = 1; i <= n; i++)
		for (j = 1; j <= n; j++)
			a[i][j] = 0;
	for (i = 1; i <= n; i++)
		a[i][i] = 1;
	for (i = 2; i <= n; i++)
		a[i][1] = 1;
	for (i = 3; i <= n; i++)
		for (j = 2; j <= i - 1; j++)
			a[i][j] = a[i - 1][j] + a[i - 1][j - 1];
	for (i = 1; i <= n; i++) {
		for (j = 1; j <= i; j++)
			printf("%d  ", a[i][j]);
		putchar('\n');
		fflush(stdout);
	}
	puts("1=Fibo(1)");
	fflush(stdout);
	for (l = 2; l <= n; l++) {
		s = 0;
		for (i = 1; i <= l; i++)
			s += a[i][l + 1 - i];
		printf("%d=Fibo(%d)\n", s, l);
		fflush(stdout);
	}
	return 0;
}
